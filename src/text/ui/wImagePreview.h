#pragma once

#include <QImage>
#include <QWidget>

class QFrame;
class QLabel;

// The preview panel beside the file-open dialog's files: the picture of the selected file and,
// when the caller asks for it, the image in use now (the original image) in a frame with its
// label beneath.
class wImagePreview : public QWidget
{
    Q_OBJECT
public:
    // One area that draws its picture fitted and centred on the button face.
    class PreviewArea : public QWidget
    {
    public:
        explicit PreviewArea(QWidget* parent = nullptr);
        void setPicture(const QImage& picture);
        QImage getPicture() const { return m_picture; }
        // Where the picture stands in the area.
        QRect pictureRect() const;

    protected:
        void paintEvent(QPaintEvent* event) override;

    private:
        QImage m_picture;
    };

    explicit wImagePreview(QWidget* parent = nullptr);

    void setShowOriginalImage(bool show);
    void setOriginalImage(const QImage& picture);
    // Shows the picture that stands for the file (none for an empty path or an unreadable file).
    void setSelectedFile(const QString& path);

    PreviewArea* picPreview = nullptr;
    PreviewArea* picOriginal = nullptr;
    QLabel* lblOriginal = nullptr;
    QFrame* fraOriginal = nullptr;
};
