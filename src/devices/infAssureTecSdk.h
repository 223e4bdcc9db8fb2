#pragma once

#include "data/core/WDOEvent.h"

#include <QImage>
#include <QString>

#include <memory>

// The passport reader's own library, as the reader class uses it. The maker's library is not
// available on this platform, so this interface is ours: a session that reports the documents
// placed on the reader through its notifications, and a scripted simulator implements it.

// One field of a document: images carry "Photo" or "Signature" as their kind.
struct AssureTecField
{
    QString id;
    QString kind;
    QString value;
    QImage picture;
};

struct AssureTecAlert
{
    float weight = 0; // 0 to 1
    QString name;
    QString description;
};

struct AssureTecDocument
{
    QImage firstImage;
    float overallRisk = 0; // 0 to 1
};

class infAssureTecSession
{
public:
    virtual ~infAssureTecSession() = default;
    // The library's start sequence: the set-up that takes 1, then the two without argument.
    virtual void initialize(int value) = 0;
    virtual void loadReaders() = 0;
    virtual void startReaders() = 0;
    virtual void close() = 0;
    virtual int readerCount() = 0;

    WDOEvent<> ReaderDocumentInserted;
    WDOEvent<const AssureTecField&> DocumentFieldChanged;
    WDOEvent<const AssureTecAlert&> DocumentAlertAdded;
    WDOEvent<const AssureTecDocument&> DocumentComplete;
    WDOEvent<const QString&> DocumentError; // the document result's error text
    WDOEvent<const QString&> PlatformError;
    WDOEvent<int> ReaderStatusChanged;
    WDOEvent<> TransactionComplete;
};

class infAssureTecSdk
{
public:
    virtual ~infAssureTecSdk() = default;
    // None when the library cannot make a session.
    virtual std::unique_ptr<infAssureTecSession> createSession() = 0;
};
