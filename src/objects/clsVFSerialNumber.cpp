/*
 * Works out the printed text of a serial number from a position alone, without a running counter.
 * getFieldValue and needsUpdate take the position from the draw context; generateSerialNumber gets
 * the term from computeSequenceTerm, pads it and adds the prefix and suffix. Failure travels back
 * through the ok flag and is reported only in getFieldValue. Drawing leaves m_start as it is;
 * incrementStart is what moves the sequence on.
 */
#include "objects/clsVFSerialNumber.h"

#include "base/modCLShare.h"
#include "base/modClasses.h"
#include "base/modDrawStatus.h"
#include "objects/modSerializedData.h"
#include "platform/SerialNumberArithmetic.h"
#include "platform/TaggedTextSerializer.h"
#include "render/clsDrawContext.h"

RALLYON_REGISTER_CLASS(clsVFSerialNumber);

clsVFSerialNumber::clsVFSerialNumber() = default;

// Example: start 1, step 5, m_serializeEvery 2, counting up. Position 5 gives n = (5 - 1) / 2 = 2,
// so the offset is 10 and the term 11 if the range allows it; position 6 gives the same term. On
// failure the result is m_start with ok false, so a caller that ignores ok cannot tell it from a
// real first term.
QString clsVFSerialNumber::computeSequenceTerm(int position, bool* ok) const
{
    using namespace modSerializedData;
    if (ok)
        *ok = false;
    const auto& arithmetic = SerialNumberArithmetic::instance();
    const int code = m_numberSystem;
    const QString& a = m_nsSymbols;
    if (a.isEmpty())
        return m_start;
    // Positions count from 1, so 1 is taken off to make the first group n = 0. Zero and negative
    // positions are used as they are. The division relies on setSerializeEvery keeping the divisor
    // above zero.
    const qint64 n = qint64(position > 0 ? position - 1 : position) / m_serializeEvery;
    QString min = m_min;
    QString max = m_max;
    // Leading zeros carry no value where the system has a zero symbol, so they are dropped before
    // the limits are compared.
    if (arithmetic.hasZeroSymbol(code)) {
        min = stripLeadingZeros(a, min);
        max = stripLeadingZeros(a, max);
    }
    // Limits entered the wrong way round are exchanged, because the range calls below take the
    // smaller one first.
    if (arithmetic.getLarger(a, max, min) != max)
        SerialNumberArithmetic::swapValues(min, max);
    // The product is taken in 64 bits: a long run never overflows into a wrong or repeated term.
    qint64 offset = qint64(m_step) * n;
    int direction = m_countingDirection == 0 ? dirUp : dirDown;
    // The offset is passed on unsigned, so a negative one becomes a change of direction: step -5
    // with n = 2 counts 10 the other way.
    if (offset < 0) {
        offset = -offset;
        direction = direction == dirUp ? dirDown : dirUp;
    }
    bool reduced = false;
    // The offset is fitted to the range before it is added or subtracted; if that fails there is
    // no term to give.
    const QString off = getRangeOffset(code, a, min, max, quint64(offset), &reduced);
    if (!reduced)
        return m_start;
    const QString term = direction == dirUp ? wrapIntoRange(code, a, min, max, incrementText(code, a, m_start, off), dirUp)
                                            : wrapIntoRange(code, a, min, max, decrementText(code, a, m_start, off), dirDown);
    if (ok)
        *ok = true;
    return term;
}

QString clsVFSerialNumber::pad(const QString& term) const
{
    // A term already at the fixed length or longer is returned uncut, which also keeps the fill
    // count below from going negative. With length 5 and zeros, 42 becomes 00042.
    if (m_paddingOption == padNone || term.size() >= m_fixedLength)
        return term;
    return QString(m_fixedLength - term.size(), m_paddingOption == padZeros ? u'0' : u' ') + term;
}

QString clsVFSerialNumber::generateSerialNumber(int position, bool* ok) const
{
    bool computed = false;
    const QString term = computeSequenceTerm(position, &computed);
    if (ok)
        *ok = computed;
    // The prefix and suffix go on after padding, so the fixed length counts the term alone.
    return m_prefix + pad(computed ? term : m_start) + m_suffix;
}

void clsVFSerialNumber::incrementStart()
{
    bool ok = false;
    // The first position of the second group: with m_serializeEvery 4 this is position 5, where n
    // = (5 - 1) / 4 = 1. Position 2 would still belong to the first group and leave the start
    // where it was. If the term fails, the start is kept.
    const QString next = computeSequenceTerm(m_serializeEvery + 1, &ok);
    if (ok)
        m_start = next;
}

QString clsVFSerialNumber::getFieldValue(clsDrawContext& context)
{
    const int position = context.getSequencePos(m_serializeOn);
    bool ok = false;
    const QString value = generateSerialNumber(position, &ok);
    // The text is returned even after a failure, so the reported error is the only sign that it is
    // not the true term.
    if (!ok)
        modDrawStatus::reportError(QStringLiteral("clsVFSerialNumber.getFieldValue"), modCLShare::kErrRuntime,
                                   QStringLiteral("The serial number of label %1 could not be worked out from the start "
                                                  "value \"%2\" in the symbols \"%3\".")
                                       .arg(position)
                                       .arg(m_start, m_nsSymbols));
    return value;
}

bool clsVFSerialNumber::needsUpdate(clsDrawContext& context) const
{
    const int position = context.getSequencePos(m_serializeOn);
    // True at the first position of each group, where computeSequenceTerm moves to a new n: with 3
    // these are positions 1, 4 and 7.
    return m_serializeEvery > 0 && (position - 1) % m_serializeEvery == 0;
}

bool clsVFSerialNumber::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsVFSerialNumber*>(&other);
    if (!o)
        return false;
    *this = *o;
    return true;
}

QString clsVFSerialNumber::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    const QString nl = QStringLiteral("\r\n");
    return s.writeBlock(getSaveTag(),
                        s.writeString(QStringLiteral("Min"), m_min) + nl + s.writeString(QStringLiteral("Max"), m_max) + nl
                            + s.writeString(QStringLiteral("Start"), m_start) + nl
                            + s.writeString(QStringLiteral("Prefix"), m_prefix) + nl
                            + s.writeString(QStringLiteral("Suffix"), m_suffix) + nl
                            + s.writeString(QStringLiteral("NSSymbols"), m_nsSymbols) + nl
                            + s.writeValue(QStringLiteral("Step"), m_step) + nl
                            + s.writeValue(QStringLiteral("SerializeEvery"), m_serializeEvery) + nl
                            + s.writeValue(QStringLiteral("SerializeOn"), m_serializeOn) + nl
                            + s.writeValue(QStringLiteral("FixedLength"), m_fixedLength) + nl
                            + s.writeValue(QStringLiteral("CountingDirection"), m_countingDirection) + nl
                            + s.writeValue(QStringLiteral("PaddingOption"), m_paddingOption) + nl
                            + s.writeValue(QStringLiteral("NumberSystem"), m_numberSystem) + nl);
}

bool clsVFSerialNumber::readObject(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    const QString own = s.hasTag(text, getSaveTag()) ? s.readBlock(text, getSaveTag()) : text;
    setMin(s.readString(own, QStringLiteral("Min")));
    setMax(s.readString(own, QStringLiteral("Max")));
    setStart(s.readString(own, QStringLiteral("Start")));
    setPrefix(s.readString(own, QStringLiteral("Prefix")));
    setSuffix(s.readString(own, QStringLiteral("Suffix")));
    setNSSymbols(s.readString(own, QStringLiteral("NSSymbols")));
    setStep(s.readInt(own, QStringLiteral("Step"), m_step));
    // The setter turns zero or a negative number from the text into 1, which the division in
    // computeSequenceTerm depends on.
    setSerializeEvery(s.readInt(own, QStringLiteral("SerializeEvery"), m_serializeEvery));
    setSerializeOn(s.readInt(own, QStringLiteral("SerializeOn"), m_serializeOn));
    setFixedLength(s.readInt(own, QStringLiteral("FixedLength"), m_fixedLength));
    setCountingDirection(s.readInt(own, QStringLiteral("CountingDirection"), m_countingDirection));
    setPaddingOption(s.readInt(own, QStringLiteral("PaddingOption"), m_paddingOption));
    setNumberSystem(s.readInt(own, QStringLiteral("NumberSystem"), m_numberSystem));
    return true;
}
