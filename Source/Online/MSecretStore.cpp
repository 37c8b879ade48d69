#include "Online/MSecretStore.h"

#include <QEventLoop>
#include <QTimer>

#include <qt5keychain/keychain.h>

MSecretStore::Status MMemorySecretStore::read(const QString& key, QString& secret)
{
    if (!m_available)
        return Status::Unavailable;
    const auto found = m_secrets.constFind(key);
    if (found == m_secrets.constEnd())
        return Status::NotFound;
    secret = found.value();
    return Status::Ok;
}

MSecretStore::Status MMemorySecretStore::write(const QString& key, const QString& secret)
{
    if (!m_available)
        return Status::Unavailable;
    m_secrets.insert(key, secret);
    return Status::Ok;
}

MSecretStore::Status MMemorySecretStore::remove(const QString& key)
{
    if (!m_available)
        return Status::Unavailable;
    m_secrets.remove(key);
    return Status::Ok;
}

namespace {

MSecretStore::Status statusOf(QKeychain::Error error)
{
    switch (error) {
    case QKeychain::NoError:
        return MSecretStore::Status::Ok;
    case QKeychain::EntryNotFound:
        return MSecretStore::Status::NotFound;
    case QKeychain::AccessDenied:
    case QKeychain::AccessDeniedByUser:
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
        return MSecretStore::Status::Unavailable;
    default:
        return MSecretStore::Status::Failed;
    }
}

// Runs a keychain job to its end. The job answers through the event loop, so
// a local loop waits for it, bounded by the timeout in case the store hangs.
MSecretStore::Status runJob(QKeychain::Job& job, int timeoutMs)
{
    job.setAutoDelete(false);
    // Never fall back to a plain-text copy in the settings.
    job.setInsecureFallback(false);
    QEventLoop loop;
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    job.start();
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!finished)
        return MSecretStore::Status::Unavailable;
    return statusOf(job.error());
}

} // namespace

MKeychainSecretStore::MKeychainSecretStore(const QString& service, int timeoutMs)
    : m_service(service), m_timeoutMs(timeoutMs)
{
}

MSecretStore::Status MKeychainSecretStore::read(const QString& key, QString& secret)
{
    QKeychain::ReadPasswordJob job(m_service);
    job.setKey(key);
    const Status status = runJob(job, m_timeoutMs);
    if (status == Status::Ok)
        secret = job.textData();
    return status;
}

MSecretStore::Status MKeychainSecretStore::write(const QString& key, const QString& secret)
{
    QKeychain::WritePasswordJob job(m_service);
    job.setKey(key);
    job.setTextData(secret);
    return runJob(job, m_timeoutMs);
}

MSecretStore::Status MKeychainSecretStore::remove(const QString& key)
{
    QKeychain::DeletePasswordJob job(m_service);
    job.setKey(key);
    const Status status = runJob(job, m_timeoutMs);
    return status == Status::NotFound ? Status::Ok : status;
}

MFallbackSecretStore::MFallbackSecretStore(std::unique_ptr<MSecretStore> system) : m_system(std::move(system))
{
}

MSecretStore::Status MFallbackSecretStore::read(const QString& key, QString& secret)
{
    if (m_run.read(key, secret) == Status::Ok)
        return Status::Ok;
    return m_system ? m_system->read(key, secret) : Status::NotFound;
}

MSecretStore::Status MFallbackSecretStore::write(const QString& key, const QString& secret)
{
    const Status status = m_system ? m_system->write(key, secret) : Status::Unavailable;
    if (status == Status::Ok) {
        m_run.remove(key);
        return Status::Ok;
    }
    return m_run.write(key, secret);
}

MSecretStore::Status MFallbackSecretStore::remove(const QString& key)
{
    m_run.remove(key);
    const Status status = m_system ? m_system->remove(key) : Status::Ok;
    return status == Status::Unavailable ? Status::Ok : status;
}

bool MFallbackSecretStore::keptForRunOnly(const QString& key) const
{
    return m_run.contains(key);
}
