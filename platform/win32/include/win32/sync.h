#pragma once
// Kernel objects: events and threads, real threads underneath. They are
// waited for with WaitForSingleObject, or with MsgWaitForMultipleObjects
// (win32/window.h) by a thread that must go on handling messages meanwhile.
#include <win32/types.h>

#include <cstddef>

using LPTHREAD_START_ROUTINE = DWORD (*)(void* parameter);

constexpr DWORD WAIT_FAILED = 0xFFFFFFFF;
constexpr DWORD STILL_ACTIVE = 259;
constexpr DWORD CREATE_SUSPENDED = 0x00000004;
constexpr int THREAD_PRIORITY_IDLE = -15;
constexpr int THREAD_PRIORITY_NORMAL = 0;

// Null attributes and name: unnamed objects only.
HANDLE CreateEventA(void* attributes, BOOL manualReset, BOOL initialState, LPCSTR name);
BOOL SetEvent(HANDLE event);
BOOL ResetEvent(HANDLE event);

// The thread runs `start` with `parameter`; the handle is signalled once it
// has returned, its result being the exit code.
HANDLE CreateThread(void* attributes, std::size_t stackSize, LPTHREAD_START_ROUTINE start, void* parameter,
                    DWORD flags, DWORD* threadId);
DWORD ResumeThread(HANDLE thread);  // the previous suspend count
// THREAD_PRIORITY_IDLE runs the thread only when nothing else wants the
// processor (SCHED_IDLE); every other value is the normal policy.
BOOL SetThreadPriority(HANDLE thread, int priority);
int GetThreadPriority(HANDLE thread);
BOOL GetExitCodeThread(HANDLE thread, DWORD* exitCode);

// WAIT_OBJECT_0, WAIT_TIMEOUT or WAIT_FAILED (an unknown handle). Waiting
// handles no messages: a thread that others send to should not wait long.
DWORD WaitForSingleObject(HANDLE object, DWORD milliseconds);
BOOL CloseHandle(HANDLE object);
void Sleep(DWORD milliseconds);
