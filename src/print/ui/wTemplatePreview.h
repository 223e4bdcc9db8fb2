#pragma once

#include <QImage>
#include <QWidget>

#include <memory>

class QFrame;
class QLabel;
class clsTemplateInfo;

// A picture of one sheet of stock, centred in the control; drawn anew on each call, kept on resize.
class wTemplatePreview : public QWidget
{
    Q_OBJECT
public:
    explicit wTemplatePreview(QWidget* parent = nullptr);

    // Draws the stock; without one the edition's default stock is drawn and handed back.
    void previewLabelLayout(std::shared_ptr<clsTemplateInfo>& stock);
    QList<QWidget*> getControls() const;
    // The picture shown, in control coordinates.
    QImage getPicture() const { return m_picture; }
    QRect getPictureRect() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QFrame* fraPagePreview;
    QLabel* imgPagePreview;
    QImage m_picture;
};
