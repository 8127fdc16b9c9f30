// A crash of a test executable (SIGSEGV, SIGBUS, SIGILL, SIGFPE) says where
// it happened: the stack of every thread, as gdb reads them from the
// crashed process, on standard error; then the process ends by the signal,
// as it would have. A crash that comes once in many runs (a shuffled run on
// a busy machine) is otherwise only "Segmentation fault" after the test
// that was running. Where gdb is not installed the process ends as before.
// Under the sanitizers nothing is installed: they say where themselves.
#pragma once
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace TestSupport {

namespace crashDetail {

inline char gdb[] = "/usr/bin/gdb";
inline char timeoutProgram[] = "/usr/bin/timeout";

// A number's decimal digits into the buffer (async-signal-safe).
inline void digits(long n, char* out) {
    char reversed[24];
    int k = 0;
    do reversed[k++] = char('0' + n % 10);
    while ((n /= 10) > 0 && k < 23);
    while (k > 0) *out++ = reversed[--k];
    *out = '\0';
}

inline void say(const char* text) { (void)!::write(2, text, std::strlen(text)); }

inline void onCrash(int signal) {
    // Once: a crash inside the trace ends the process by the default.
    ::signal(signal, SIG_DFL);
    char pid[24], number[24];
    digits(::getpid(), pid);
    digits(signal, number);
    say("\n*** fatal signal ");
    say(number);
    say(" in process ");
    say(pid);
    say(": the stacks of its threads follow\n");
    ::prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY, 0, 0, 0);  // where the system lets only a parent trace
    const pid_t tracer = ::fork();
    if (tracer == 0) {
        ::dup2(2, 1);
        char seconds[] = "120", kill[] = "-k", grace[] = "10", batch[] = "-batch", noInit[] = "-nx",
             p[] = "-p", ex[] = "-ex", all[] = "thread apply all bt";
        char* argv[] = {timeoutProgram, kill, grace, seconds, gdb, noInit, batch, p, pid, ex, all, nullptr};
        ::execve(timeoutProgram, argv, environ);
        ::_exit(127);
    }
    if (tracer > 0)
        while (::waitpid(tracer, nullptr, 0) < 0 && errno == EINTR) {
        }
    say("*** end of the stacks\n");
    ::raise(signal);
}

}  // namespace crashDetail

inline void traceCrashes() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(undefined_behavior_sanitizer)
    return;
#endif
#endif
    if (::access(crashDetail::gdb, X_OK) != 0 || ::access(crashDetail::timeoutProgram, X_OK) != 0) return;
    // Its own stack, so that an overflow of the thread's is traced too.
    static char stack[64 * 1024];
    stack_t alternate{};
    alternate.ss_sp = stack;
    alternate.ss_size = sizeof stack;
    ::sigaltstack(&alternate, nullptr);
    struct sigaction action {};
    action.sa_handler = crashDetail::onCrash;
    action.sa_flags = SA_ONSTACK;
    ::sigemptyset(&action.sa_mask);
    for (const int signal : {SIGSEGV, SIGBUS, SIGILL, SIGFPE}) ::sigaction(signal, &action, nullptr);
}

}  // namespace TestSupport
