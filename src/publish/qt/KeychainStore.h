#pragma once

#include "form/MessageSink.h"
#include "publish/PublishServices.h"
#include "publish/SiteEndpoints.h"

#include <QObject>

namespace lotrix::publish {

// The desktop's secret store through QtKeychain; where none answers within
// 2 s, the owner-only file of keys, said once with a notice.
class KeychainStore final : public SecretStore {
public:
    KeychainStore(Environment environment, MessageSink& messages);

    void load(std::function<void(std::optional<Credentials>)> done) override;
    void save(const Credentials& credentials, std::function<void(bool)> done) override;
    void forget(std::function<void(bool)> done) override;

private:
    void useFile();

    QString m_key;
    std::string m_file;
    MessageSink& m_messages;
    bool m_fileOnly = false;
    QObject m_jobs;
};

} // namespace lotrix::publish
