#include "sectioneditor/BackgroundWork.h"

#include <QThread>
#include <QThreadPool>
#include <algorithm>

namespace lotrix {

namespace {

// A conversion given up still runs to its end; a few such beside the newest one.
constexpr int kFewestThreads = 4;

class EditorPool final : public QThreadPool {
public:
    EditorPool() { setMaxThreadCount(std::max(kFewestThreads, QThread::idealThreadCount())); }
};

// As Qt's own pool: at exit it waits for what still runs.
Q_GLOBAL_STATIC(EditorPool, editorPool)

} // namespace

QThreadPool& backgroundWork() {
    return *editorPool();
}

} // namespace lotrix
