#pragma once

#include "description/MarketplaceDescription.h"
#include "form/AuctionForm.h"

#include <QObject>
#include <QTimer>
#include <functional>
#include <optional>

namespace lotrix {

// The conversion of the form, off the window's thread: the newest form
// wins, a result of an older one is dropped, and a conversion that runs
// past the deadline is given up (its thread finishes unseen).
class LiveConversion final : public QObject {
    Q_OBJECT
public:
    using Conversion = std::function<marketplace::MarketplaceDescription(const AuctionForm&)>;
    static constexpr int kDeadlineMs = 2000;

    explicit LiveConversion(Conversion conversion, QObject* parent = nullptr,
                            int deadlineMs = kDeadlineMs);

    void request(AuctionForm form);
    bool running() const { return m_running; }

signals:
    void converted(const marketplace::MarketplaceDescription& description);
    void gaveUp();

private:
    void start(AuctionForm form);
    void finished(unsigned generation, const marketplace::MarketplaceDescription& description);
    void startPending();

    Conversion m_conversion;
    QTimer m_deadline;
    unsigned m_generation = 0;
    bool m_running = false;
    std::optional<AuctionForm> m_pending;
};

} // namespace lotrix
