#pragma once

#include <QList>
#include <QString>

// One block of a block-indexed document of an older release: its name, its first character
// (counted from 1 in the whole text) and its length in characters.
struct clsBlockInfo {
    QString name;
    qsizetype start = 0;
    qsizetype length = 0;
};

// Finds the blocks of an older block-indexed document. The physical layout of that release's
// block index is not known here, so no text loads: such documents are refused as an unsupported
// older format rather than read wrongly.
class BlockInfoParser
{
public:
    bool load(const QString& text);
    int getNumberOfBlocks() const { return int(m_blocks.size()); }
    // Counted from 0.
    clsBlockInfo getBlock(int index) const { return m_blocks.value(index); }
    QList<clsBlockInfo> getBlocks() const { return m_blocks; }

private:
    QList<clsBlockInfo> m_blocks;
};
