/*
 * Runs conversions on a background pool and reports them by signal. A request starts at once when
 * nothing runs, otherwise it waits in a single pending slot that is emptied when the running one
 * ends or times out. A generation number ties each answer to its start, so one that comes after
 * the deadline is recognised and dropped.
 */
#include "sectioneditor/LiveConversion.h"

#include "sectioneditor/BackgroundWork.h"

#include <QFutureWatcher>
#include <QtConcurrent>

namespace lotrix {

LiveConversion::LiveConversion(Conversion conversion, QObject* parent, int deadlineMs)
    : QObject(parent), m_conversion(std::move(conversion)) {
    m_deadline.setSingleShot(true);
    m_deadline.setInterval(deadlineMs);
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        // The worker is not stopped, so a new number makes its late answer fail the check in
        // finished().
        ++m_generation;
        m_running = false;
        emit gaveUp();
        startPending();
    });
}

void LiveConversion::request(AuctionForm form) {
    if (m_running) {
        // Replaces a form already waiting: with A running, then B and C requested, B is never
        // converted.
        m_pending = std::move(form); // converted when the running one ends
        return;
    }
    start(std::move(form));
}

void LiveConversion::start(AuctionForm form) {
    m_running = true;
    const unsigned generation = ++m_generation;
    auto* watcher = new QFutureWatcher<marketplace::MarketplaceDescription>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, generation] {
        finished(generation, watcher->result());
        watcher->deleteLater();
    });
    watcher->setFuture(
        QtConcurrent::run(&backgroundWork(), [conversion = m_conversion, form = std::move(form)] {
            return conversion(form);
        }));
    m_deadline.start();
}

void LiveConversion::finished(unsigned generation,
                              const marketplace::MarketplaceDescription& description) {
    if (generation != m_generation) {
        return; // given up, or a newer form is on its way
    }
    m_deadline.stop();
    m_running = false;
    // With a newer form waiting, this result is already stale and is not announced.
    if (!m_pending) {
        emit converted(description);
    }
    startPending();
}

void LiveConversion::startPending() {
    if (m_pending) {
        AuctionForm form = std::move(*m_pending);
        // A moved-from optional still holds a value; without the reset the form would start again
        // after the next end.
        m_pending.reset();
        start(std::move(form));
    }
}

} // namespace lotrix
