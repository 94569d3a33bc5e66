/* A library for the loader tests without "init" or "fini". */
__attribute__((visibility("default"))) int plain(void)
{
    return 7;
}
