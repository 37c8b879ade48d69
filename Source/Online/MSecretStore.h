#pragma once

// Passwords the program keeps between runs go to the system's secret store,
// never into the settings file. MSecretStore is the small interface the
// program uses; MKeychainSecretStore talks to the system's store, and
// MMemorySecretStore keeps secrets in memory (tests, and the run-only
// fallback). MFallbackSecretStore puts the two together: where the system has
// no secret store (no session bus, no keyring), a secret is kept for the
// current run only and nothing is written.

#include <memory>

#include <QHash>
#include <QString>

class MSecretStore
{
public:
    enum class Status {
        Ok,
        NotFound,
        // No secret store on this system, or it refused access.
        Unavailable,
        Failed,
    };

    virtual ~MSecretStore() = default;
    virtual Status read(const QString& key, QString& secret) = 0;
    virtual Status write(const QString& key, const QString& secret) = 0;
    // Removing a key that is not there succeeds.
    virtual Status remove(const QString& key) = 0;
};

class MMemorySecretStore : public MSecretStore
{
public:
    Status read(const QString& key, QString& secret) override;
    Status write(const QString& key, const QString& secret) override;
    Status remove(const QString& key) override;

    // Lets tests stand for a system without a secret store.
    void setAvailable(bool available) { m_available = available; }
    int count() const { return int(m_secrets.size()); }
    bool contains(const QString& key) const { return m_available && m_secrets.contains(key); }

private:
    QHash<QString, QString> m_secrets;
    bool m_available = true;
};

// The system's secret store through QtKeychain, under the program's service
// name. Each call waits for the store's answer, at most timeoutMs.
class MKeychainSecretStore : public MSecretStore
{
public:
    explicit MKeychainSecretStore(const QString& service, int timeoutMs = 30000);

    Status read(const QString& key, QString& secret) override;
    Status write(const QString& key, const QString& secret) override;
    Status remove(const QString& key) override;

private:
    QString m_service;
    qint32 m_timeoutMs;
};

class MFallbackSecretStore : public MSecretStore
{
public:
    explicit MFallbackSecretStore(std::unique_ptr<MSecretStore> system);

    // A secret of this run comes first; then the system's store.
    Status read(const QString& key, QString& secret) override;
    // Ok also when the secret could only be kept for this run (see keptForRunOnly).
    Status write(const QString& key, const QString& secret) override;
    Status remove(const QString& key) override;

    bool keptForRunOnly(const QString& key) const;

private:
    std::unique_ptr<MSecretStore> m_system;
    MMemorySecretStore m_run;
};
