#pragma once

#include "platform/Picture.h"

#include <QWidget>

#include <memory>

class QLabel;
class clsDocument;

// The card preview in its least form: the front of the document's current design drawn for the
// record its data session stands on, fitted into the control. The side switch and the design
// links are not here yet.
class wDocumentPreview : public QWidget
{
    Q_OBJECT
public:
    explicit wDocumentPreview(QWidget* parent = nullptr);

    // The document is shared with the host; none draws nothing.
    void initializeData(const std::shared_ptr<clsDocument>& document);
    void refreshDocumentPreview();
    void destroyData();
    // What is drawn now (none when nothing could be drawn).
    PicturePtr getPreviewPicture() const { return m_picture; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showPicture();

    QLabel* picPreview = nullptr;
    std::shared_ptr<clsDocument> m_document;
    PicturePtr m_picture;
};
