#pragma once

#include <QStringList>

// Collects, for one read of a stored text (a document, a template, a column), what the read could
// not take in, so that it is reported once for the whole read instead of once per item: class
// names that the class factory cannot create, and pictures whose bytes no image format here
// decodes (those are kept as they are). A report that starts while another runs adds to the outer
// one; the outermost reports when it ends.
class clsReadReport
{
public:
    clsReadReport();
    ~clsReadReport();
    clsReadReport(const clsReadReport&) = delete;
    clsReadReport& operator=(const clsReadReport&) = delete;

    // True when the read met a class it could not create and so lost the items of that class.
    bool isDamaged() const;
    QStringList getUnknownClassNames() const;
    int getUndecodedPictureCount() const;

    static bool isReading();
    // Notes a class name for the running read; false when no read is running.
    static bool noteUnknownClass(const QString& className, bool itemKept = false);
    static bool noteUndecodedPicture();

private:
    bool m_outermost = false;
};
