#include "platform/single_instance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QSysInfo>
#include <QThread>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <optional>

namespace {

constexpr char kLockName[] = "velquor.lock";
// The running copy's greeting, "velquor <its display>\n", at each call.
constexpr char kGreeting[] = "velquor ";
// The start's message, "front\n", or "front <activation token>\n".
constexpr char kFront[] = "front\n";
constexpr char kFrontWith[] = "front ";
// The running copy's answer: its launcher came to the front.
constexpr char kShown[] = "shown\n";
// How long a start waits for the copy that holds the lock to take its
// message (it may hold the lock and not listen yet, or be ending), and for
// a copy that took it to greet and to answer.
constexpr int kAnswerWaitMs = 5000;

// A folder of this user's alone: owned by this user, no access for others.
bool ofThisUserAlone(const struct stat& entry) {
    return S_ISDIR(entry.st_mode) && entry.st_uid == ::geteuid() && (entry.st_mode & 077) == 0;
}

enum class Answer {
    None,          // no copy listens there
    Shown,         // it came to the front
    OtherDisplay,  // it runs on another display
    Silent,        // a copy took the call and did not greet or answer
    Refused,       // it greeted and closed at the message: it is ending, or takes no token
};

bool isToken(const QString& text) {
    if (text.isEmpty() || text.size() > 4096) return false;
    for (const QChar c : text)
        if (c.unicode() <= 0x20 || c.unicode() >= 0x7F) return false;
    return true;
}

// The activation token this start was given, as the message may carry it:
// printable characters without blanks, at most 4096; empty when there is
// none or it is not such a text.
QString activationToken() {
    const QString token = qEnvironmentVariable("XDG_ACTIVATION_TOKEN");
    return isToken(token) ? token : QString();
}

// The message, with the token when there is one.
QByteArray frontMessage(const QString& token) {
    return token.isEmpty() ? QByteArray(kFront) : kFrontWith + token.toLatin1() + '\n';
}

// The token a message carries: empty for the message without one; nullopt
// for a line that is no message to come to the front.
std::optional<QString> tokenOf(const QByteArray& line) {
    if (line == kFront) return QString();
    if (!line.startsWith(kFrontWith) || !line.endsWith('\n')) return std::nullopt;
    const QString token = QString::fromLatin1(line.mid(int(sizeof kFrontWith - 1)).chopped(1));
    if (!isToken(token)) return std::nullopt;
    return token;
}

// Calls the copy listening at the path and, where it runs on the display,
// asks it to come to the front (with the token, if not empty); display is
// set to the copy's own.
Answer askRunningCopy(const QString& path, QString& display, const QString& token) {
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(500)) return Answer::None;
    // A hung copy's socket takes the call all the same: only its greeting
    // and its answer tell that it runs.
    const auto readLine = [&socket]() -> std::optional<QByteArray> {
        const QDeadlineTimer deadline(kAnswerWaitMs);
        while (!socket.canReadLine() && socket.state() == QLocalSocket::ConnectedState && !deadline.hasExpired())
            socket.waitForReadyRead(int(deadline.remainingTime()));
        if (socket.canReadLine()) return socket.readLine();
        return std::nullopt;
    };
    const auto silent = [&socket] {
        return socket.state() == QLocalSocket::ConnectedState ? Answer::Silent : Answer::None;
    };
    const std::optional<QByteArray> greeting = readLine();
    if (!greeting) return silent();
    if (!greeting->startsWith(kGreeting)) return Answer::None;
    const QString running = QString::fromUtf8(greeting->mid(int(sizeof kGreeting - 1)).chopped(1));
    if (!SingleInstance::sameDisplay(running, display)) {
        display = running;
        return Answer::OtherDisplay;
    }
    const QByteArray message = frontMessage(token);
    if (socket.write(message) != message.size()) return Answer::None;
    const std::optional<QByteArray> answer = readLine();
    if (!answer) return socket.state() == QLocalSocket::ConnectedState ? Answer::Silent : Answer::Refused;
    return *answer == kShown ? Answer::Shown : Answer::Refused;
}

// Who holds a lock, from its file as QLockFile writes it: the process id,
// the program's name, the machine's name and, since Qt 6, the machine's and
// the boot's ids, a line each.
enum class Owner {
    Unread,        // no such lines (being written, or cut by a crash)
    Here,          // a process of this user on this machine that runs the program
    Gone,          // ended, or its number taken again by another user's process or another program
    OtherMachine,  // taken on another machine
};

// The program a process runs, by its file's name; empty when not known.
QString programOf(qint64 pid) {
    const QString exe = QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid));
    QString name = QFileInfo(exe).fileName();
    // A program file replaced while it runs.
    if (const QString deleted = QStringLiteral(" (deleted)"); name.endsWith(deleted)) name.chop(deleted.size());
    return name;
}

Owner ownerOf(const QString& path, SingleInstance::Holder& holder) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return Owner::Unread;
    const QList<QByteArray> lines = file.read(4096).split('\n');
    bool isNumber = false;
    const qint64 pid = lines.value(0).toLongLong(&isNumber);
    if (!isNumber || pid <= 0 || lines.size() < 3) return Owner::Unread;
    const QString program = QString::fromUtf8(lines.value(1));
    const QString machine = QString::fromUtf8(lines.value(2));
    if (!machine.isEmpty() && machine != QSysInfo::machineHostName()) {
        holder.machine = machine;
        holder.since = QFileInfo(path).lastModified();
        return Owner::OtherMachine;
    }
    // A lock from before this machine's last boot names no running process.
    const QByteArray machineId = lines.value(3), bootId = lines.value(4);
    if (!machineId.isEmpty() && !bootId.isEmpty() && machineId == QSysInfo::machineUniqueId() &&
        bootId != QSysInfo::bootUniqueId())
        return Owner::Gone;
    // Ended (ESRCH), or a process this user may not signal (EPERM): another
    // user's, so the number was taken again.
    if (::kill(pid_t(pid), 0) != 0) return Owner::Gone;
    // Root may signal every process: the owner of its /proc entry tells.
    struct stat entry {};
    const QByteArray proc = "/proc/" + QByteArray::number(pid);
    const bool procKnown = ::stat(proc.constData(), &entry) == 0;
    if (procKnown && entry.st_uid != ::geteuid()) return Owner::Gone;
    // The number taken again by another program, or by one whose program
    // file cannot be read: neither is this program.
    const QString running = programOf(pid);
    if (procKnown && running.isEmpty()) return Owner::Gone;
    if (!running.isEmpty() && !program.isEmpty() && running != QFileInfo(program).fileName()) return Owner::Gone;
    return Owner::Here;
}

// Whether the file system refuses locks on the file (an NFS home whose lock
// manager does not run: ENOLCK). Only asked of a lock file no process of
// this one holds a lock on, since closing it drops them.
bool locksRefused(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct flock probe {};
    probe.l_type = F_RDLCK;
    probe.l_whence = SEEK_SET;
    const bool refused = (::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == ENOLCK) ||
                         (::fcntl(fd, F_GETLK, &probe) != 0 && errno == ENOLCK);
    ::close(fd);
    return refused;
}

// Removes the lock file of a holder that is gone (or that the person chose
// to pass over). QLockFile locks the file before it removes it, which a
// file system that refuses locks never grants: there it is removed as it
// is. False when it stays (a read-only folder).
bool removeLock(QLockFile& lock, const QString& path) {
    if (lock.removeStaleLockFile() || !QFileInfo::exists(path)) return true;
    return locksRefused(path) && QFile::remove(path);
}

// Removes a lock whose holder is gone, under a removal lock beside it
// (made, like the lock, by creating its file), so that two starts never
// remove each other's new lock; where that one cannot be made (a full disk)
// the lock is removed all the same.
bool removeLeftLock(QLockFile& lock, const QString& path) {
    QLockFile removal(path + QStringLiteral(".rmlock"));
    removal.tryLock(0);
    SingleInstance::Holder unused;
    const Owner now = ownerOf(path, unused);
    if (now == Owner::Here || now == Owner::OtherMachine) return true;  // taken meanwhile: judged again
    return removeLock(lock, path);
}

}  // namespace

SingleInstance::SingleInstance() = default;
SingleInstance::~SingleInstance() = default;

void SingleInstance::release() {
    server_.reset();
    lock_.reset();
}

QString SingleInstance::socketName(const QString& folder) {
    QString path = QFileInfo(folder).canonicalFilePath();
    if (path.isEmpty()) path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QByteArray hash = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
    return QStringLiteral("velquor-") + QString::fromLatin1(hash);
}

QString SingleInstance::privateFolder() {
    return QDir::tempPath() + QStringLiteral("/velquor-") + QString::number(::geteuid());
}

QString SingleInstance::runtimeFolder() {
    struct stat entry {};
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.startsWith('/') && ::stat(runtime.constData(), &entry) == 0 && ofThisUserAlone(entry))
        return QFile::decodeName(runtime);
    // Made when missing; one that another user made (or a link) is refused.
    const QByteArray own = QFile::encodeName(privateFolder());
    ::mkdir(own.constData(), 0700);
    if (::lstat(own.constData(), &entry) == 0 && ofThisUserAlone(entry)) return QFile::decodeName(own);
    return {};
}

QString SingleInstance::thisDisplay() {
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        const QString name = qEnvironmentVariable("WAYLAND_DISPLAY");
        return name.isEmpty() ? QStringLiteral("wayland-0") : name;
    }
    return qEnvironmentVariable("DISPLAY");
}

bool SingleInstance::sameDisplay(const QString& a, const QString& b) {
    // An X display is "[host]:number[.screen]"; a Wayland one a socket's name.
    const auto key = [](QString name) {
        const qsizetype colon = name.lastIndexOf(QLatin1Char(':'));
        if (colon < 0) return name;
        if (const qsizetype dot = name.indexOf(QLatin1Char('.'), colon); dot > colon) name.truncate(dot);
        if (name.startsWith(QLatin1String("unix:"))) name.remove(0, 4);
        return name;
    };
    return key(a) == key(b);
}

bool SingleInstance::frontMayNotShow() const {
    // A Wayland display is named by its socket, an X display by a colon.
    const bool onWayland = !display_.isEmpty() && !display_.contains(QLatin1Char(':'));
    const bool waylandDesktop = onWayland || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    return waylandDesktop && !(onWayland && tokenTaken_);
}

SingleInstance::Outcome SingleInstance::claim(const QString& folder, const QString& display, HandOver onHandOver) {
    folder_ = folder;
    display_ = display;
    onHandOver_ = std::move(onHandOver);
    QString token = activationToken();
    tokenTaken_ = false;
    QDir().mkpath(folder);
    const QString runtime = runtimeFolder();
    const QString socketPath = runtime.isEmpty() ? QString() : runtime + QLatin1Char('/') + socketName(folder);
    noSocketFolder_ = runtime.isEmpty();
    const QString path = QDir(folder).filePath(QString::fromLatin1(kLockName));
    lock_ = std::make_unique<QLockFile>(path);
    lock_->setStaleLockTime(0);  // stale only when its process is gone, however long it has run
    const QDeadlineTimer deadline(kAnswerWaitMs);
    for (;;) {
        // A copy that runs here greets and answers, with the lock or without
        // it (one started where no lock could be made); one that takes the
        // call and does neither is hung.
        if (!socketPath.isEmpty()) {
            runningDisplay_ = display;
            switch (askRunningCopy(socketPath, runningDisplay_, token)) {
            case Answer::None:
                break;
            case Answer::Refused:
                // A copy from before the token takes only the message without one.
                if (!token.isEmpty()) {
                    token.clear();
                    continue;
                }
                break;
            case Answer::Shown:
                tokenTaken_ = !token.isEmpty();
                return Outcome::HandedOver;
            case Answer::OtherDisplay:
                return Outcome::OtherDisplay;
            case Answer::Silent:
                return Outcome::Unreachable;
            }
        }
        if (lock_->tryLock(0)) return listen();
        if (lock_->error() != QLockFile::LockFailedError) {
            // No lock can be made here (no permission, no room): there is
            // nothing to guard the preferences with, and the copy runs.
            lock_.reset();
            return listen();
        }
        switch (ownerOf(path, holder_)) {
        case Owner::Here:
            break;  // it may be starting or ending: asked again until the time is up
        case Owner::OtherMachine:
            return Outcome::OtherMachine;
        case Owner::Unread:
            if (!deadline.hasExpired()) break;  // a start writes its lines right after making the file
            [[fallthrough]];
        case Owner::Gone:
            if (removeLeftLock(*lock_, path)) continue;
            // Left behind and not replaceable (a read-only folder): the copy
            // runs without it, as where no lock can be made.
            lock_.reset();
            return listen();
        }
        if (deadline.hasExpired()) return Outcome::Unreachable;
        QThread::msleep(100);
    }
}

SingleInstance::Outcome SingleInstance::takeOver() {
    if (!lock_ || !removeLock(*lock_, QDir(folder_).filePath(QString::fromLatin1(kLockName)))) {
        lock_.reset();
        return listen();
    }
    return claim(folder_, display_, std::move(onHandOver_));
}

SingleInstance::Outcome SingleInstance::listen() {
    const QString runtime = runtimeFolder();
    if (runtime.isEmpty()) {
        std::fprintf(stderr, "WARNING: There is no private folder for Velquor's socket (\"%s\" belongs to "
                             "another user): a later start cannot reach this copy.\n",
                     qPrintable(privateFolder()));
        return Outcome::First;
    }
    server_ = std::make_unique<QLocalServer>();
    QLocalServer* server = server_.get();
    QByteArray greeting = kGreeting + display_.toUtf8();
    greeting.replace('\n', ' ');
    greeting += '\n';
    QObject::connect(server, &QLocalServer::newConnection, server, [server, greeting, onHandOver = onHandOver_] {
        while (QLocalSocket* socket = server->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, onHandOver] {
                if (!socket->canReadLine()) return;
                // Closing writes the answer first.
                const std::optional<QString> token = tokenOf(socket->readLine());
                if (token && onHandOver && onHandOver(*token)) socket->write(kShown);
                socket->disconnectFromServer();
            });
            socket->write(greeting);
        }
    });
    // A socket left by a copy that ended without closing it: no copy
    // answered there, so it is nobody's.
    const QString path = runtime + QLatin1Char('/') + socketName(folder_);
    QLocalServer::removeServer(path);
    if (!server_->listen(path))
        std::fprintf(stderr, "WARNING: Velquor cannot listen on \"%s\" (%s): a later start cannot reach this copy.\n",
                     qPrintable(path), qPrintable(server_->errorString()));
    return Outcome::First;
}
