/*
 * Implements SecretStore over QtKeychain jobs. Each operation creates a read, write or delete job
 * for the configured service and key, runs it through the shared run coroutine, and then turns the
 * job's error code into a result or a StoreError. A unique_ptr whose deleter calls deleteLater
 * owns each job.
 */
#include "store/keychain_secret_store.h"

#include <qcoro/qcorosignal.h>
#include <qt6keychain/keychain.h>

#include <memory>

namespace zawadio {

namespace {

struct DeleteLater {
    // The coroutine resumes from the job's finished signal, so the job goes to the event loop
    // instead of being deleted while that signal may still be running.
    void operator()(QObject* object) const { object->deleteLater(); }
};
template <typename Job> using JobPtr = std::unique_ptr<Job, DeleteLater>;

// Runs a prepared job and waits for it. The caller owns the job, so its result stays readable.
QCoro::Task<> run(QKeychain::Job* job) {
    job->setAutoDelete(false);
    // With the insecure fallback off, a missing credential service makes the job fail instead of
    // storing the secret elsewhere.
    job->setInsecureFallback(false);
    job->start();
    co_await qCoro(job, &QKeychain::Job::finished);
}

[[noreturn]] void fail(const QKeychain::Job* job) {
    throw StoreError("credential store: " + job->errorString().toStdString());
}

} // namespace

KeychainSecretStore::KeychainSecretStore(QString service) : m_service(std::move(service)) {}

QCoro::Task<std::optional<QString>> KeychainSecretStore::read(QString key) {
    JobPtr<QKeychain::ReadPasswordJob> job(new QKeychain::ReadPasswordJob(m_service));
    job->setKey(key);
    co_await run(job.get());
    // A missing entry is an ordinary outcome and becomes nullopt.
    if (job->error() == QKeychain::EntryNotFound)
        co_return std::nullopt;
    if (job->error() != QKeychain::NoError)
        fail(job.get());
    co_return job->textData();
}

QCoro::Task<> KeychainSecretStore::write(QString key, QString value) {
    JobPtr<QKeychain::WritePasswordJob> job(new QKeychain::WritePasswordJob(m_service));
    job->setKey(key);
    job->setTextData(value);
    co_await run(job.get());
    if (job->error() != QKeychain::NoError)
        fail(job.get());
}

QCoro::Task<> KeychainSecretStore::remove(QString key) {
    JobPtr<QKeychain::DeletePasswordJob> job(new QKeychain::DeletePasswordJob(m_service));
    job->setKey(key);
    co_await run(job.get());
    // Deleting an absent entry counts as success, as SecretStore requires.
    if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound)
        fail(job.get());
}

} // namespace zawadio
