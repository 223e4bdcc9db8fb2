#pragma once

#include <QString>
#include <QStringList>

// The card printer component of Toppan printers: a card is printed from its panel bitmap files
// and stripe tracks in one call. Never enabled, it is not in use and takes no part.
class ToppanUtilities
{
public:
    void enable() { m_enabled = true; }
    bool isInUse() const { return m_enabled; }
    QString getFrontColourFile() const { return m_frontColour; }
    void setFrontColourFile(const QString& path) { m_frontColour = path; }
    QString getFrontUVFile() const { return m_frontUV; }
    void setFrontUVFile(const QString& path) { m_frontUV = path; }
    QString getBackColourFile() const { return m_backColour; }
    void setBackColourFile(const QString& path) { m_backColour = path; }
    QString getBackUVFile() const { return m_backUV; }
    void setBackUVFile(const QString& path) { m_backUV = path; }
    void setStripeTracks(const QStringList& tracks) { m_tracks = tracks; }
    QStringList getStripeTracks() const { return m_tracks; }
    // Prints the card on the printer through the installed card printer; false when it did not
    // print or none is installed. The tracks are used once.
    bool printCard(const QString& printerName);

private:
    bool m_enabled = false;
    QString m_frontColour;
    QString m_frontUV;
    QString m_backColour;
    QString m_backUV;
    QStringList m_tracks;
};
