// Preloaded into a child process (LD_PRELOAD), it holds a listing's thread
// between its look at the index it hands to and its post there: the first
// call of the toolkit's QMetaObject::invokeMethodImpl that posts to the
// object the test names by velquorHeldHandTo is held (velquorHandsHeld
// counts it) until the index is gone (the test sets velquorIndexGone) or
// the main thread waits on a lock meanwhile, as letting the index go waits
// on the one its handing holds; then it goes through to the toolkit, and
// velquorHandsPassed counts it. With velquorHeldTillLetGo set, it is held
// until velquorIndexGone alone, whatever the main thread waits on: a test
// that orders another post before it. Every other call goes straight through.
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>

#include "support/shim_calls.h"

namespace QtPrivate {
class QSlotObjectBase;
}
namespace Qt {
enum ConnectionType : int;
}
class QObject;

extern "C" {
std::atomic<void*> velquorHeldHandTo{nullptr};
std::atomic<bool> velquorIndexGone{false};
std::atomic<int> velquorHandsHeld{0};
std::atomic<int> velquorHandsPassed{0};
std::atomic<bool> velquorHeldTillLetGo{false};
}

namespace {
std::atomic<bool> mainWaitedOnALock{false};

bool onTheMainThread() { return ::syscall(SYS_gettid) == ::getpid(); }
}  // namespace

class QBasicMutex {
public:
    void lockInternal() noexcept;
};

class QMetaObject {
public:
    static bool invokeMethodImpl(QObject* object, QtPrivate::QSlotObjectBase* slot, Qt::ConnectionType type,
                                 void* ret);
};

// The slow road of QMutex::lock, taken only where another thread holds it.
void QBasicMutex::lockInternal() noexcept {
    if (velquorHandsHeld.load() > velquorHandsPassed.load() && onTheMainThread()) mainWaitedOnALock = true;
    using Real = void(QBasicMutex*);
    static Real* const real = ShimCalls::real<Real>("_ZN11QBasicMutex12lockInternalEv");
    real(this);
}

bool QMetaObject::invokeMethodImpl(QObject* object, QtPrivate::QSlotObjectBase* slot, Qt::ConnectionType type,
                                   void* ret) {
    void* named = velquorHeldHandTo.load();
    const bool holding =
        named && named == static_cast<void*>(object) && velquorHeldHandTo.compare_exchange_strong(named, nullptr);
    if (holding) {
        ++velquorHandsHeld;
        while (!velquorIndexGone.load() && (velquorHeldTillLetGo.load() || !mainWaitedOnALock.load())) ::usleep(1000);
    }
    using Real = bool(QObject*, QtPrivate::QSlotObjectBase*, Qt::ConnectionType, void*);
    static Real* const real =
        ShimCalls::real<Real>("_ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPv");
    const bool invoked = real(object, slot, type, ret);
    if (holding) ++velquorHandsPassed;
    return invoked;
}
