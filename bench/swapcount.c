// Preloaded into a game by compare.sh: counts SDL_GL_SwapWindow calls and, on SIGUSR1, appends
// "frames process_cpu_ns wall_ns" to $SWAPCOUNT_FILE. Process CPU covers every thread, so the
// software rasteriser's workers are included. When swap number $SWAPCOUNT_MARK has returned it
// appends "mark realtime_ns", for timing a launch from outside.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <stdatomic.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static atomic_long frames;
static char logPath[4096];
static long markAt;

static long long Nanoseconds(clockid_t clock)
{
    struct timespec t;
    clock_gettime(clock, &t);
    return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}

// Signal-safe decimal formatting: no stdio in the handler.
static char* PutNumber(char* out, long long v)
{
    char digits[24];
    int n = 0;
    do
        digits[n++] = (char)('0' + v % 10);
    while ((v /= 10) > 0);
    while (n)
        *out++ = digits[--n];
    return out;
}

static void Append(const char* line, char* end)
{
    if (!logPath[0])
        return;
    int fd = open(logPath, O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd < 0)
        return;
    ssize_t ignored = write(fd, line, (size_t)(end - line));
    (void)ignored;
    close(fd);
}

static void Sample(int signo)
{
    (void)signo;
    char line[96];
    char* p = PutNumber(line, atomic_load(&frames));
    *p++ = ' ';
    p = PutNumber(p, Nanoseconds(CLOCK_PROCESS_CPUTIME_ID));
    *p++ = ' ';
    p = PutNumber(p, Nanoseconds(CLOCK_MONOTONIC));
    *p++ = '\n';
    Append(line, p);
}

__attribute__((constructor)) static void Install(void)
{
    const char* path = getenv("SWAPCOUNT_FILE");
    if (path && strlen(path) < sizeof logPath)
        strcpy(logPath, path);
    const char* mark = getenv("SWAPCOUNT_MARK");
    markAt = mark ? atol(mark) : 0;
    struct sigaction action;
    memset(&action, 0, sizeof action);
    action.sa_handler = Sample;
    action.sa_flags = SA_RESTART;
    sigaction(SIGUSR1, &action, NULL);
}

void SDL_GL_SwapWindow(void* window)
{
    static void (*real)(void*);
    if (!real)
        *(void**)&real = dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
    const long n = atomic_fetch_add(&frames, 1) + 1;
    real(window);
    if (n == markAt)
    {
        char line[48] = "mark ";
        char* p = PutNumber(line + 5, Nanoseconds(CLOCK_REALTIME));
        *p++ = '\n';
        Append(line, p);
    }
}
