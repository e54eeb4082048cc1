#pragma once

#include "net/Transport.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
#include <string>

class QImageReader;

namespace lotrix {

// The picture of an IMAGE item, scaled down into a bound: a file from the disk at
// once, a web address in the background through the program's transport,
// following a few redirects and refusing more bytes than the site takes.
class PhotoLoader {
public:
    // The picture, or a null one and why there is none.
    using Done = std::function<void(const QImage& image, const QString& reason)>;

    PhotoLoader(net::Transport& transport, QSize bound);

    // Answers a file before it returns, a web address once it is loaded;
    // none after the loader is gone.
    void load(const QString& source, bool localFile, Done done);

private:
    void fetch(const std::string& url, int redirects, Done done);
    void loaded(const std::string& url, int redirects, const net::HttpResponse& answer, Done done);
    QImage read(QImageReader& reader, QString& reason) const;

    net::Transport& m_transport;
    QSize m_bound;
    net::Lifeline m_lifeline;
};

} // namespace lotrix
