#pragma once
#include <QDBusConnection>
#include <QObject>
#include <QStringList>

namespace vantrel::platform {

// One running instance per user. The first instance takes a well-known name on the
// session bus; a later start finds the name taken, hands its arguments (a "vantrel://"
// link, or nothing) to the owner and exits. Without a session bus every start runs on
// its own.
class SingleInstance : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.vantrel.Vantrel")
public:
    static const QString defaultServiceName;  // "org.vantrel.Vantrel"

    enum class Claim { primary, taken, noBus };

    explicit SingleInstance(const QString& serviceName = defaultServiceName, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Takes the name unless another instance holds it. Never queues for the name.
    Claim claim();
    bool holdsName() const { return holds_; }

    // Gives the name up, so that a newly started instance becomes the primary one
    // instead of handing over to this one (which is about to quit).
    void release();

    // Asks the instance that holds the name to act on `arguments`; true once it has
    // answered. Waits in a local event loop, so the owner may live in this thread.
    bool handOver(const QStringList& arguments, int timeoutMs = 5000);

public Q_SLOTS:
    // Called over the bus by a later start.
    Q_SCRIPTABLE void Activate(const QStringList& arguments);

Q_SIGNALS:
    void activated(const QStringList& arguments);

private:
    QString service_;
    QDBusConnection connection_;
    bool holds_ = false;
};

}  // namespace vantrel::platform
