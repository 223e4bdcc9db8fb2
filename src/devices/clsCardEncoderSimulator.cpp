#include "devices/clsCardEncoderSimulator.h"

bool clsCardEncoderSimulator::record(int kind, const QString& data, QString& error)
{
    const int nth = ++m_count[kind];
    if (m_failFrom[kind] > 0 && nth >= m_failFrom[kind]) {
        error = QStringLiteral("The card could not be encoded.");
        return false;
    }
    m_entries.append({kind, data});
    return true;
}

QList<clsCardEncoderSimulator::Entry> clsCardEncoderSimulator::entriesOf(int kind) const
{
    QList<Entry> of;
    for (const Entry& e : m_entries)
        if (e.kind == kind)
            of.append(e);
    return of;
}

namespace modCardEncoder {
namespace {
std::shared_ptr<infCardEncoder>& encoder()
{
    static std::shared_ptr<infCardEncoder> e;
    return e;
}
} // namespace

void setEncoder(std::shared_ptr<infCardEncoder> e) { encoder() = std::move(e); }
std::shared_ptr<infCardEncoder> getEncoder() { return encoder(); }
} // namespace modCardEncoder
