#include "platform/db/Events.h"

#include "platform/db/internal/Attachment.h"
#include "platform/ui/Application.h"

#include <QtEndian>

#include <condition_variable>
#include <mutex>

namespace kq {
namespace {

constexpr std::chrono::seconds FirstAnswerTimeout(10);
constexpr char BlockVersion = 1;

/// Receives, on a thread of the client library, the one answer to a request for events.
class Answer final : public Firebird::IEventCallbackImpl<Answer, Firebird::ThrowStatusWrapper> {
public:
    explicit Answer(std::function<void()> announce) : announce_(std::move(announce)) {}

    void addRef() override { ++references_; }
    int release() override
    {
        if (--references_ > 0)
            return 1;
        delete this;
        return 0;
    }

    void eventCallbackFunction(unsigned length, const unsigned char* block) override
    {
        const std::lock_guard lock(mutex_);
        block_ = QByteArray(reinterpret_cast<const char*>(block), block ? length : 0);
        arrived_.notify_all();
        if (announce_)
            announce_();
    }

    /// Empty when the server is gone, or has not answered in time.
    QByteArray wait()
    {
        std::unique_lock lock(mutex_);
        arrived_.wait_for(lock, FirstAnswerTimeout, [this] { return block_.has_value(); });
        return block_.value_or(QByteArray());
    }

    void silence()
    {
        const std::lock_guard lock(mutex_);
        announce_ = nullptr;
    }

private:
    std::atomic<int> references_ = 1;
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::optional<QByteArray> block_;
    std::function<void()> announce_;
};

} // namespace

/// The server counts each event. A request names the counts already seen and is answered once, as soon as one of
/// them is out of date. Calls queued to this object die with it.
class TIBEvents::Subscription : public QObject {
public:
    Subscription(std::shared_ptr<Attachment> attachment, const QStringList& names)
        : attachment_(std::move(attachment)), block_(1, BlockVersion)
    {
        // Built by hand because the client's own builder stops at fifteen names.
        for (const QString& name : names) {
            const QByteArray bytes = attachment_->encode(name);
            if (bytes.isEmpty() || bytes.size() > 127)
                throw EDatabaseError("Nome de evento inválido: " + name);
            block_.append(char(bytes.size())).append(bytes);
            countOffsets_.append({name, block_.size()});
            block_.append(sizeof(qint32), '\0');
        }
        // The first request is answered at once, with the counts to start from.
        request(nullptr);
        takeCounts();
    }

    ~Subscription() override { withdraw(); }

    void listen(TIBEvents& receiver)
    {
        request([this, &receiver] {
            QMetaObject::invokeMethod(
                this, [&receiver] { receiver.deliver(); }, Qt::QueuedConnection);
        });
    }

    /// The events posted since the last answer, and how often.
    QList<std::pair<QString, int>> takeCounts()
    {
        const QByteArray answered = answer_->wait();
        if (answered.size() != block_.size())
            throw EDatabaseError("O servidor não está enviando os eventos do banco de dados",
                                 isc_net_event_connect_err);
        QList<std::pair<QString, int>> posted;
        for (const auto& [name, offset] : countOffsets_)
            if (const int count = countAt(answered, offset) - countAt(block_, offset); count > 0)
                posted.append({name, count});
        block_ = answered;
        return posted;
    }

private:
    static qint32 countAt(const QByteArray& block, qsizetype offset)
    {
        return qFromLittleEndian<qint32>(block.constData() + offset);
    }

    void request(std::function<void()> announce)
    {
        withdraw();
        answer_.reset(new Answer(std::move(announce)));
        request_.reset(attachment_->handle()->queEvents(&attachment_->status(), answer_.get(), unsigned(block_.size()),
                                                        reinterpret_cast<const unsigned char*>(block_.constData())));
    }

    void withdraw()
    {
        if (answer_)
            answer_->silence();
        client::finishQuietly(request_, attachment_->status(), &Firebird::IEvents::cancel);
    }

    std::shared_ptr<Attachment> attachment_;
    QByteArray block_;
    QList<std::pair<QString, qsizetype>> countOffsets_;
    client::Ref<Answer> answer_;
    client::Ref<Firebird::IEvents> request_;
};

TIBEvents::TIBEvents(QObject* owner) : QObject(owner) {}

TIBEvents::~TIBEvents() = default;

void TIBEvents::RegisterEvents()
{
    if (Registered() || Events.isEmpty())
        return;
    if (!Database)
        throw EDatabaseError("Os eventos não estão ligados a um banco de dados");
    auto subscription = std::make_shared<Subscription>(Database->attachment(), Events);
    subscription->listen(*this);
    connect(Database, &TSQLConnection::closed, subscription.get(), [this] { UnRegisterEvents(); });
    connect(Database, &QObject::destroyed, subscription.get(), [this] { UnRegisterEvents(); });
    subscription_ = std::move(subscription);
}

void TIBEvents::UnRegisterEvents()
{
    subscription_.reset();
}

void TIBEvents::deliver()
{
    // A handler may unregister, register anew or free this component: each of these ends the subscription.
    const std::weak_ptr<Subscription> current = subscription_;
    try {
        for (const auto& [name, count] : subscription_->takeCounts()) {
            const bool cancel = alert(name, count);
            if (current.expired())
                return;
            if (cancel)
                return UnRegisterEvents();
        }
        subscription_->listen(*this);
    } catch (const EDatabaseError& error) {
        UnRegisterEvents();
        fail(error.ErrorCode());
    }
}

bool TIBEvents::alert(const QString& name, int count)
{
    bool cancel = false;
    Application::Guard([&, self = QPointer(this), handler = OnEventAlert] {
        try {
            if (handler)
                handler(name, count, cancel);
        } catch (const EDatabaseError& error) {
            if (self)
                fail(error.ErrorCode());
        }
    });
    return cancel;
}

void TIBEvents::fail(long errorCode)
{
    if (OnError)
        Application::Guard([&] { OnError(int(errorCode)); });
}

} // namespace kq
