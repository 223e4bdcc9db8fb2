#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVarLengthArray>
#include <QVariant>

#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>

// A part of one tagged text, read without copying it. The text's tags are listed once, when the
// first view of it is made, and every block read from a view is a view of the same text: a
// document of many nested blocks is scanned once, not once per level.
// Every read gives what TaggedTextSerializer gives on toString(); blocks taken out of a view are
// left out of its reads as they are left out of that text.
class TaggedTextView
{
public:
    TaggedTextView() = default;
    explicit TaggedTextView(const QString& text);

    bool isEmpty() const;
    // The text this view stands for, as the string readers would hold it.
    QString toString() const;

    bool hasTag(QStringView name) const;
    // Whether the text, leading and trailing white space aside, starts with the name's opening tag.
    bool startsWithTag(QStringView name) const;

    QVariant readValue(QStringView key, const QVariant& defaultValue = {}) const;
    [[nodiscard]] int readInt(QStringView key, int defaultValue) const;
    // The item's number as readValue(...).toString().trimmed().toDouble() gives it; none when the
    // item is absent or holds no number.
    std::optional<double> readNumber(QStringView key) const;
    QString readString(QStringView key, const QString& defaultValue = {}) const;
    bool readBoolean(QStringView key, bool defaultValue = false) const;

    TaggedTextView readBlock(QStringView name) const;
    // The block of this name written again with its tags: writeBlock(name, readBlock(name)).
    TaggedTextView rewrappedBlock(QStringView name) const;
    // TaggedTextSerializer::readTaggedBlock: as rewrappedBlock, and empty when the block holds nothing.
    TaggedTextView readTaggedBlock(QStringView name) const;
    // modStoredText::readTaggedBlock: the item with its tags, line breaks added where missing.
    TaggedTextView readStoredBlock(QStringView name) const;
    QList<TaggedTextView> readBlocks(QStringView name) const;

    // Takes the first block of this name, tags included, out of this view and returns it.
    TaggedTextView takeBlock(QStringView name);
    TaggedTextView withoutBlocks(std::initializer_list<QStringView> names) const;

    // The characters from..from+length of the view.
    TaggedTextView mid(qsizetype from, qsizetype length) const;

private:
    struct Index;
    using Range = std::pair<qsizetype, qsizetype>;

    TaggedTextView(std::shared_ptr<const Index> index, qsizetype begin, qsizetype end);

    bool hasHoles() const { return !m_holes.isEmpty(); }
    const Range* holeAt(qsizetype at) const;
    bool isHidden(qsizetype at) const { return holeAt(at) != nullptr; }
    bool overlapsHole(qsizetype begin, qsizetype end) const;
    // The visible characters of begin..end.
    QString visibleText(qsizetype begin, qsizetype end) const;
    // A name the tag list answers; other names go through the string readers.
    static bool isPlainName(QStringView name);
    // The first balanced item of name at or after from: its opening tag's start, its content and
    // its closing tag's end.
    bool findItem(QStringView name, qsizetype from, qsizetype& openAt, qsizetype& contentBegin,
                  qsizetype& contentEnd, qsizetype& closeEnd) const;
    // The raw text of the first item: a view when it has no hole in it, else a copy in *copy.
    bool rawItem(QStringView name, QStringView& raw, QString& copy) const;
    // The content of an item with one leading and one trailing line break dropped, as readBlock.
    TaggedTextView blockContent(qsizetype contentBegin, qsizetype contentEnd, bool* bothBreaksDropped) const;
    void addHole(qsizetype begin, qsizetype end);

    std::shared_ptr<const Index> m_index;
    qsizetype m_begin = 0;
    qsizetype m_end = 0;
    // Ranges of the text taken out of this view, in order and apart.
    QVarLengthArray<Range, 2> m_holes;
};
