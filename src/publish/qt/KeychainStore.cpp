#include "publish/qt/KeychainStore.h"

#include "publish/PublishTexts.h"
#include "storage/FileSystem.h"
#include "text/Format.h"

#include <QTimer>
#include <filesystem>
#include <memory>
#include <qt6keychain/keychain.h>
#include <system_error>

namespace lotrix::publish {

namespace {

constexpr int kStoreTimeoutMs = 2000;
constexpr const char* kService = "lotrix";

// Runs a keychain job; `done` hears whether the store answered in time and
// without error. A job that answers late, or after its owner is gone, is
// ignored. The job has no parent and deletes itself once it ends: the
// store's callbacks would reach a job deleted while it runs.
void runJob(QKeychain::Job* job, QObject* owner, const std::function<void(bool)>& done) {
    // Both handlers share this flag. std::exchange() sets it and returns its old value, so the
    // first to run finds false and calls done.
    auto answered = std::make_shared<bool>(false);
    auto timer = new QTimer(owner);
    timer->setSingleShot(true);
    // Naming owner as the context breaks the connection when it is destroyed, so done is not
    // called for a store that is gone.
    QObject::connect(timer, &QTimer::timeout, owner, [answered, done, timer] {
        timer->deleteLater();
        if (!std::exchange(*answered, true)) {
            done(false);
        }
    });
    QObject::connect(
        job, &QKeychain::Job::finished, owner, [answered, done, timer](QKeychain::Job* j) {
            timer->stop();
            timer->deleteLater();
            if (!std::exchange(*answered, true)) {
                // A missing entry counts as an answer. Otherwise a first run, with nothing saved
                // yet, would switch to the file.
                done(j->error() == QKeychain::NoError || j->error() == QKeychain::EntryNotFound);
            }
        });
    timer->start(kStoreTimeoutMs);
    job->start();
}

} // namespace

KeychainStore::KeychainStore(Environment environment, MessageSink& messages)
    : m_key(QStringLiteral("allegro-") +
            QString::fromUtf8(environmentName(environment).data(),
                              static_cast<qsizetype>(environmentName(environment).size()))),
      m_file(credentialsFilePath(environment)), m_messages(messages) {}

void KeychainStore::useFile() {
    // The flag is not cleared here again, so the seller is told about the file once, not at each
    // call.
    if (!m_fileOnly) {
        m_fileOnly = true;
        m_messages.show(texts::kCaption, formatted(texts::kKeysInFile, m_file));
    }
}

void KeychainStore::load(std::function<void(std::optional<Credentials>)> done) {
    if (m_fileOnly) {
        done(loadCredentialsFile(m_file, m_messages));
        return;
    }
    auto* job = new QKeychain::ReadPasswordJob(QString::fromLatin1(kService), nullptr);
    job->setKey(m_key);
    runJob(job, &m_jobs, [this, job, done](bool ok) {
        if (!ok) {
            useFile();
            done(loadCredentialsFile(m_file, m_messages));
            return;
        }
        if (job->error() == QKeychain::EntryNotFound) {
            // Keys kept in the file before a store was there still count.
            done(loadCredentialsFile(m_file, m_messages));
            return;
        }
        done(credentialsFromJson(job->textData().toStdString()));
    });
}

void KeychainStore::save(const Credentials& credentials, std::function<void(bool)> done) {
    if (m_fileOnly) {
        done(saveCredentialsFile(m_file, credentials, m_messages));
        return;
    }
    auto* job = new QKeychain::WritePasswordJob(QString::fromLatin1(kService), nullptr);
    job->setKey(m_key);
    job->setTextData(QString::fromStdString(credentialsJson(credentials)));
    runJob(job, &m_jobs, [this, credentials, done](bool ok) {
        if (!ok) {
            useFile();
            done(saveCredentialsFile(m_file, credentials, m_messages));
            return;
        }
        // Keys kept in the file before the store was there leave it once moved.
        std::error_code ec;
        done(!std::filesystem::exists(os::toPath(m_file), ec) ||
             removeCredentialsFile(m_file, m_messages));
    });
}

void KeychainStore::forget(std::function<void(bool)> done) {
    const bool fileGone = removeCredentialsFile(m_file, m_messages);
    if (m_fileOnly) {
        done(fileGone);
        return;
    }
    auto* job = new QKeychain::DeletePasswordJob(QString::fromLatin1(kService), nullptr);
    job->setKey(m_key);
    runJob(job, &m_jobs, [this, fileGone, done](bool ok) {
        if (!ok) {
            useFile();
        }
        done(fileGone);
    });
}

} // namespace lotrix::publish
