#pragma once

#include "net/Transport.h"

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>
#include <string>

namespace lotrix {

// The picture of an IMAGE item, scaled down into a bound: a file from the
// disk or a web address through the program's transport, following a few
// redirects. Both are bounded as the site bounds a photo, in bytes and in
// pixels; the file is read and every picture decoded off the window's
// thread, so a pipe, a slow disk or a huge picture never stops the window.
class PhotoLoader {
public:
    // The picture, or a null one and why there is none.
    using Done = std::function<void(const QImage& image, const QString& reason)>;

    PhotoLoader(net::Transport& transport, QSize bound);

    // Answers later in the event loop, never before it returns; none after
    // the loader is gone.
    void load(const QString& source, bool localFile, Done done);

private:
    struct Picture {
        QImage image;
        QString reason;
    };

    void fetch(const std::string& url, int redirects, std::int64_t startedMs, Done done);
    void loaded(const std::string& url, int redirects, std::int64_t startedMs,
                net::HttpResponse answer, Done done);
    // `work` on a thread of the pool, its picture handed to `done` in the
    // event loop while the loader lives.
    void inBackground(std::function<Picture()> work, Done done);
    static Picture decoded(const std::string& bytes, QSize bound);
    static Picture readFile(const std::string& path, QSize bound);

    net::Transport& m_transport;
    QSize m_bound;
    net::Lifeline m_lifeline;
    QObject m_pictures; // holds the watchers of pictures still being read
};

} // namespace lotrix
