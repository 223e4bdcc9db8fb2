#pragma once

#include "document/clsTemplateInfo.h"

// The page block of a document: the stock it is designed for and the document group, a free text
// naming the kind of document ("Labels" in the label edition, "Cards" otherwise). Label size,
// arrangement, clip shape and previews all come from the stock. Also reads the two older forms of
// the block: the release-5 markers and the oldest document settings.
class clsPageSettings : public infPersistentObject
{
public:
    clsPageSettings();

    // Copies the stock into the owned one; none resets it to the edition defaults.
    void setTemplateInfo(const clsTemplateInfo* stock);
    std::shared_ptr<clsTemplateInfo> getTemplateInfo() const { return m_stock; }
    void setDocumentGroup(const QString& group) { m_documentGroup = group; }
    QString getDocumentGroup() const { return m_documentGroup; }
    double getDocumentWidth() const;
    double getDocumentHeight() const;
    QRegion getClipWin32RegionInPixels(const DrawSurface* device) const { return m_stock->getClipWin32RegionInPixels(device); }
    QPainterPath getClipWin32Region() const { return m_stock->getClipWin32Region(); }
    // The label's size; the page keeps its size.
    void setDocumentDimensions(double width, double height);
    // A new box at 0, 0 of the label's size.
    BoundingBoxPtr getBoundingBox() const;
    bool assignObject(const clsPageSettings* other);
    bool assignObject(const infPersistentObject& other) override;
    bool isSameAs(const clsPageSettings* other) const;
    QString writeObject() const override;
    // Text without a stock block is read as the release-5 form.
    bool readObject(const QString& text) override;
    bool readObjectVerR5(const QString& text);
    double getPageWidth() const { return m_stock->getPageWidth(); }
    double getPageHeight() const { return m_stock->getPageHeight(); }
    int getPageOrientation() const { return m_stock->getPageOrientation(); }
    // The stock reloaded from the label-template database by its product name, when it holds it.
    void resetDefaults();
    bool readOldDOCSettings(const QString& text);
    int getLabelsPerPage() const { return m_stock->getRows() * m_stock->getColumns(); }
    PicturePtr generatePagePreview(bool showCardNumber, int highlightedStartCell, int highlightedEndCell,
                                   bool isVerticalMajor, bool isBackSide, int maxWidth, int maxHeight) const;
    bool drawDocumentOutline(DrawSurface* device, int linePattern, quint32 lineColour) const;
    bool drawCutoutsOutline(clsDrawContext& context, int linePattern, quint32 lineColour) const;
    bool drawLabelOutline(clsDrawContext& context, int linePattern, quint32 lineColour) const;
    QString getSaveTag() const override { return QStringLiteral("PageSettings"); }
    QString getClassName() const override { return QStringLiteral("clsPageSettings"); }

    // The document group of an older stored group number: 0 business card, 1 envelope, other label.
    static QString groupOfOlderNumber(int number);

private:
    void readClipRegionVerR5(const QString& text, int dpi);

    std::shared_ptr<clsTemplateInfo> m_stock;
    QString m_documentGroup;
};
