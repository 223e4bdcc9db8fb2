#pragma once

#include <QList>
#include <QWidget>

class QLabel;
class QTimer;

// The splash window of the start-up: the running product's picture above every other window. It
// closes itself after 2.5 seconds, on a click or on a key.
class frmSplashScreen : public QWidget
{
    Q_OBJECT
public:
    explicit frmSplashScreen(QWidget* parent = nullptr);

    // Above every window that is not itself kept on top, or back among the others; the window
    // keeps its place and size.
    void formOnTop(bool onTop);
    void showProductImage();
    // The picture index of a product code; -1 for a product without a picture.
    static int pictureIndexForProduct(int productCode);

    QList<QLabel*> imgSplashScreen;
    QTimer* tmrSplash = nullptr;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private slots:
    void tmrSplash_Timer();

private:
    void Form_Load();
    bool m_unloading = false;
};
