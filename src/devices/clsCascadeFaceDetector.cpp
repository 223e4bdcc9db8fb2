/*
 * Finds one face in a photo with an OpenCV cascade classifier. The constructor loads the cascade
 * file once, and detectFace answers nothing as long as that has not succeeded. Each search works
 * on a grey, resized and contrast-equalised copy, then picks one candidate and maps it back to the
 * photo's pixels. OpenCV exceptions are reported and end as no result, so they do not reach the
 * caller.
 */
#include "devices/clsCascadeFaceDetector.h"

#include "base/modCLShare.h"

#include <QFileInfo>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/objdetect.hpp>

// Keeps the OpenCV types out of the header, so its users need not include them.
struct clsCascadeFaceDetector::Impl {
    cv::CascadeClassifier classifier;
    bool loaded = false;
};

clsCascadeFaceDetector::clsCascadeFaceDetector(const QString& cascadeFile) : m_impl(std::make_unique<Impl>())
{
    const QString file = cascadeFile.isEmpty() ? defaultCascadeFile() : cascadeFile;
    // Without a file the object stays usable but unloaded.
    if (file.isEmpty() || !QFileInfo::exists(file))
        return;
    try {
        m_impl->loaded = m_impl->classifier.load(file.toStdString());
    } catch (const cv::Exception& e) {
        modCLShare::reportError(QStringLiteral("clsCascadeFaceDetector.load"), 5, QString::fromStdString(e.what()));
    }
}

// Defined here because unique_ptr can delete Impl only where the type is complete.
clsCascadeFaceDetector::~clsCascadeFaceDetector() = default;

QString clsCascadeFaceDetector::defaultCascadeFile()
{
    static const char* const kCandidates[] = {
        "/usr/share/opencv4/haarcascades/haarcascade_frontalface_default.xml",
        "/usr/share/opencv/haarcascades/haarcascade_frontalface_default.xml",
    };
    for (const char* candidate : kCandidates)
        if (QFileInfo::exists(QString::fromLatin1(candidate)))
            return QString::fromLatin1(candidate);
    return {};
}

bool clsCascadeFaceDetector::isLoaded() const { return m_impl->loaded; }

std::optional<QRect> clsCascadeFaceDetector::detectFace(const QImage& photo, int accuracy)
{
    if (!m_impl->loaded || photo.isNull())
        return std::nullopt;
    try {
        const QImage grey = photo.convertToFormat(QImage::Format_Grayscale8);
        // Large photos are searched at a working size; the face comes back in the photo's pixels.
        // Small ones are enlarged: the cascade misses faces near its smallest window.
        const int longest = std::max(grey.width(), grey.height());
        // A 4000 by 3000 photo gets scale 0.2 and is searched at 800 by 600; one of 200 by 150
        // gets scale 2 and is searched at 400 by 300.
        const double scale = longest > 800 ? 800.0 / longest : longest < 400 ? 400.0 / longest : 1.0;
        const QImage work = scale != 1.0 ? grey.scaled(grey.size() * scale, Qt::KeepAspectRatio,
                                                       Qt::SmoothTransformation)
                                         : grey;
        // The matrix borrows the image's pixels without copying, so work must outlive it. The row
        // length is passed because QImage pads rows to four bytes.
        cv::Mat mat(work.height(), work.width(), CV_8UC1, const_cast<uchar*>(work.constBits()),
                    size_t(work.bytesPerLine()));
        cv::Mat equalised;
        cv::equalizeHist(mat, equalised);
        // Accuracy code: 1 low (fastest), 3 high (slowest); 0 and 2 the middle way.
        const double factor = accuracy == 1 ? 1.2 : accuracy == 3 ? 1.05 : 1.1;
        // Higher accuracy steps through window sizes more finely and asks for more overlapping
        // hits before accepting a face.
        const int neighbours = accuracy == 1 ? 3 : accuracy == 3 ? 6 : 4;
        // Faces below a tenth of the shorter side are ignored: 60 pixels for an 800 by 600 working
        // image, and never under 24.
        const int minSide = std::max(24, std::min(work.width(), work.height()) / 10);
        std::vector<cv::Rect> faces;
        std::vector<int> strength;
        m_impl->classifier.detectMultiScale(equalised, faces, strength, factor, neighbours, 0,
                                            cv::Size(minSide, minSide));
        if (faces.empty())
            return std::nullopt;
        // The face the most windows agree on; of equals, the larger.
        std::size_t best = 0;
        for (std::size_t i = 1; i < faces.size(); ++i) {
            const int si = i < strength.size() ? strength[i] : 0;
            const int sb = best < strength.size() ? strength[best] : 0;
            if (si > sb || (si == sb && faces[i].area() > faces[best].area()))
                best = i;
        }
        const cv::Rect* largest = &faces[best];
        // Dividing by the scale undoes the resizing: at scale 0.2, x 120 becomes 600.
        const QRect found(qRound(largest->x / scale), qRound(largest->y / scale), qRound(largest->width / scale),
                          qRound(largest->height / scale));
        // Rounding can push the box slightly past the edge, so it is clipped to the photo.
        return found.intersected(photo.rect());
    } catch (const cv::Exception& e) {
        modCLShare::reportError(QStringLiteral("clsCascadeFaceDetector.detectFace"), 5, QString::fromStdString(e.what()));
        return std::nullopt;
    }
}

// The face-finding module's entry (loaded on first use through OptionalModule).
extern "C" Q_DECL_EXPORT infFaceDetector* rallyon_facedetect_create() { return new clsCascadeFaceDetector(); }
