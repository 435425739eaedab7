/*
 * Hands out the file-change lock as a ticket shared by a lease's copies, and takes it back by
 * serial number. begin() records the owner and numbers the ticket; finish() or the last copy's end
 * leads to Ticket::release(), which calls FileWork::release() directly on the lock's thread and
 * through the application's event queue from any other.
 */
#include "core/FileWork.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>

namespace vantrel {

struct FileWork::Lease::Ticket {
    QPointer<FileWork> work;
    QThread* thread = nullptr;
    quint64 serial = 0;
    bool released = false;

    void release(const QStringList& changed) {
        if (released) return;
        // Set before anything else, so the destructor's own release after finish() does nothing.
        released = true;
        if (QThread::currentThread() == thread) {
            if (work) work->release(serial, changed);
            return;
        }
        // Dropped on a worker thread (a task's result never delivered): the lock is
        // reached on its own thread, if it is still there.
        if (QCoreApplication* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                app, [work = work, serial = serial] {
                    if (work) work->release(serial, {});
                },
                Qt::QueuedConnection);
    }

    ~Ticket() { release({}); }
};

bool FileWork::Lease::held() const { return ticket_ && !ticket_->released && ticket_->work; }

void FileWork::Lease::finish(const QStringList& changed) {
    if (ticket_) ticket_->release(changed);
}

FileWork::~FileWork() = default;

FileWork::Lease FileWork::begin(FileWorker who) {
    if (owner_) return {};
    owner_ = who;
    auto ticket = std::make_shared<Lease::Ticket>();
    ticket->work = this;
    ticket->thread = thread();
    ticket->serial = ++serial_;
    Q_EMIT changed();
    return Lease(std::move(ticket));
}

void FileWork::release(quint64 serial, const QStringList& changed) {
    // Only the current holder's serial counts: 4 arriving while 5 holds the lock frees nothing.
    if (!owner_ || serial != serial_) return;
    // Cleared before the signals, so a slot that answers changed() with begin() can take the lock.
    owner_.reset();
    Q_EMIT this->changed();
    if (!changed.isEmpty()) Q_EMIT pathsChanged(changed);
}

}  // namespace vantrel
