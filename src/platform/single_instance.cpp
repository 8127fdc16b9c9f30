#include "platform/single_instance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>

namespace {

constexpr char kLockName[] = "velquor.lock";
constexpr char kFront[] = "front\n";
// How long a start waits for the copy that holds the lock to take its
// message (it may hold the lock and not listen yet, or be ending).
constexpr int kAnswerWaitMs = 5000;

bool tellRunningCopy(const QString& name) {
    QLocalSocket socket;
    socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
    socket.connectToServer(name, QIODevice::WriteOnly);
    if (!socket.waitForConnected(500)) return false;
    if (socket.write(kFront) != qint64(sizeof kFront - 1)) return false;
    // Closing writes what is pending first; the running copy reads the
    // message from its event loop, even after this copy has ended.
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(1000);
    return true;
}

}  // namespace

SingleInstance::SingleInstance() = default;
SingleInstance::~SingleInstance() = default;

QString SingleInstance::socketName(const QString& folder) {
    QString path = QFileInfo(folder).canonicalFilePath();
    if (path.isEmpty()) path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QByteArray hash = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
    return QStringLiteral("velquor-") + QString::fromLatin1(hash);
}

SingleInstance::Outcome SingleInstance::claim(const QString& folder, std::function<void()> onHandOver) {
    QDir().mkpath(folder);
    const QString name = socketName(folder);
    lock_ = std::make_unique<QLockFile>(QDir(folder).filePath(QString::fromLatin1(kLockName)));
    lock_->setStaleLockTime(0);  // stale only when its process is gone, however long it has run
    const QDeadlineTimer deadline(kAnswerWaitMs);
    for (;;) {
        if (lock_->tryLock(0)) break;
        if (lock_->error() != QLockFile::LockFailedError) {
            lock_.reset();
            return Outcome::First;
        }
        if (tellRunningCopy(name)) return Outcome::HandedOver;
        if (deadline.hasExpired()) return Outcome::Unreachable;
        QThread::msleep(100);
    }

    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::AbstractNamespaceOption);
    QLocalServer* server = server_.get();
    QObject::connect(server, &QLocalServer::newConnection, server, [server, onHandOver = std::move(onHandOver)] {
        while (QLocalSocket* socket = server->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, onHandOver] {
                if (!socket->canReadLine()) return;
                if (socket->readLine() == kFront && onHandOver) onHandOver();
                socket->disconnectFromServer();
            });
        }
    });
    server_->listen(name);  // a name already taken leaves this copy running, only unreachable
    return Outcome::First;
}
