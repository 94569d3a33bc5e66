#pragma once
// Marks what the settings library exports: its entry points and the classes
// that plug-ins build on. Everything else stays inside the library.
#define KVSETTINGS_API __attribute__((visibility("default")))
