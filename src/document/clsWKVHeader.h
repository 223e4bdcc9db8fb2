#pragma once

#include "platform/Picture.h"
#include "base/infPersistentObject.h"

class clsDocument;

// The first section of every document: which product, version and edition wrote it, the writing
// screen's colour depth and reserved mask colour, its platform, and a small snapshot of the
// design that windows can show without reading the whole document.
class clsWKVHeader : public infPersistentObject
{
public:
    clsWKVHeader();
    ~clsWKVHeader() override;

    // Copies every field; the snapshot picture is shared.
    bool assignObject(const clsWKVHeader* other);
    bool assignObject(const infPersistentObject& other) override;
    bool isSameAs(const clsWKVHeader* other) const;
    // Each key on its own, so that one unreadable value leaves the others.
    bool readObject(const QString& text) override;
    QString writeObject() const override;
    QString getProduct() const { return m_product; }
    void setProduct(const QString& product) { m_product = product; }
    QString getVersion() const { return m_version; }
    void setVersion(const QString& version) { m_version = version; }
    QString getEdition() const { return m_edition; }
    void setEdition(const QString& edition) { m_edition = edition; }
    quint8 getBitsPerPixel() const { return m_bitsPerPixel; }
    quint32 getMaskColor() const { return m_maskColor; }
    QString getWindowsPlatform() const { return m_platform; }
    PicturePtr getSnapshot() const { return m_snapshot; }
    void setSnapshot(const PicturePtr& snapshot) { m_snapshot = snapshot; }
    // A fresh rendering of the document's current design: design drawing, a quarter of its size.
    void updateSnapshot(const clsDocument& document);
    QString getSaveTag() const override { return QStringLiteral("WKVHeader"); }
    QString getClassName() const override { return QStringLiteral("clsWKVHeader"); }

private:
    QString snapshotText() const;

    QString m_product;
    QString m_version;
    QString m_edition;
    quint8 m_bitsPerPixel = 0;
    quint32 m_maskColor = 0;
    QString m_platform;
    PicturePtr m_snapshot;
    // The last snapshot drawn, and the text its picture was last written as: a design that draws
    // the same picture again is not encoded again.
    PicturePtr m_drawnSnapshot;
    mutable PicturePtr m_writtenSnapshot;
    mutable qint64 m_writtenImageKey = 0;
    mutable QString m_writtenSnapshotText;
};
