// This test executable run again as a child process, its tests of filter
// only, with extra in its environment (a shim preloaded, the child's own
// variables), its standard output and error written to log: waited for to
// its end, or killed at the deadline, a copy still there then being held.
// A run shared out among shards still runs the copy's tests whole.
#pragma once
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QString>
#include <QThread>
#include <string>
#include <vector>

#include "support/spawn_child.h"

namespace FolderTest {

struct CopyEnd {
    bool started = false;
    bool ended = false;  // on its own, before the deadline
    int status = 0;      // as waitpid gives it
    QString said;        // its standard output and error
    bool passed() const { return ended && WIFEXITED(status) && WEXITSTATUS(status) == 0; }
};

inline CopyEnd runTestCopy(const std::string& filter, const std::vector<std::string>& extra, const QString& log,
                           int deadlineMs = 120000) {
    CopyEnd end;
    QFile out(log);
    char self[4096] = {};
    if (!out.open(QIODevice::WriteOnly) || ::readlink("/proc/self/exe", self, sizeof self - 1) <= 0) return end;
    // The copy runs its tests whole, never the share of them this run was
    // given among shards (GTEST_TOTAL_SHARDS), which may hold none of them.
    std::vector<std::string> env(extra);
    env.insert(env.end(), {"GTEST_TOTAL_SHARDS=1", "GTEST_SHARD_INDEX=0"});
    const pid_t child =
        TestSupport::spawnChild({self, "--gtest_filter=" + filter}, env, {out.handle(), out.handle()});
    if (child <= 0) return end;
    end.started = true;
    pid_t ended = 0;
    for (QDeadlineTimer deadline(deadlineMs); (ended = ::waitpid(child, &end.status, WNOHANG)) == 0 && !deadline.hasExpired();)
        QThread::msleep(20);
    if (ended == 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &end.status, 0);
    }
    end.ended = ended != 0;
    out.close();
    QFile in(log);
    if (in.open(QIODevice::ReadOnly)) end.said = QString::fromLocal8Bit(in.readAll());
    return end;
}

}  // namespace FolderTest
