/*
 * Holds the settings a connection is opened with; the two access flags are stored separately and
 * combined only when getConnectionMode is asked.
 */
#pragma once

#include <QString>

// Connection options: time-out, read-only mode, exclusive lock. Block "ConnectionOptions".
class clsWDOConnectionOptions
{
public:
    // Accepts any number; getConnectionTimeout applies the limits.
    void setConnectionTimeout(int connection_timeout_) { m_connectionTimeout = connection_timeout_; }
    int getConnectionTimeout() const;
    void setIsReadOnly(bool is_read_only_) { m_isReadOnly = is_read_only_; }
    bool getIsReadOnly() const { return m_isReadOnly; }
    void setExclusiveLock(bool exclusive_lock_) { m_exclusiveLock = exclusive_lock_; }
    bool getExclusiveLock() const { return m_exclusiveLock; }
    // The connection mode these options ask for: exclusive wins over read-only.
    int getConnectionMode() const;
    bool isSameAs(const clsWDOConnectionOptions* connection_options_) const;
    // Same test as isSameAs, so a change to any of the three options counts as a difference and
    // makes clsWDOConnection reopen.
    bool isSimilarAs(const clsWDOConnectionOptions* connection_options_) const { return isSameAs(connection_options_); }
    void assignObject(const clsWDOConnectionOptions* connection_options_);
    void readObject(const QString& buffer_);
    QString writeObject() const;
    QString getSaveTag() const { return QStringLiteral("ConnectionOptions"); }

private:
    int m_connectionTimeout = 15;
    bool m_isReadOnly = false;
    // With both flags false, the mode is read-write.
    bool m_exclusiveLock = false;
};
