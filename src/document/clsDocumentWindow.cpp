#include "document/clsDocumentWindow.h"

#include "document/clsDocument.h"

clsDocumentWindow::clsDocumentWindow() : m_document(std::make_shared<clsDocument>()) {}

void clsDocumentWindow::assignDocumentData(const clsDocument& document)
{
    m_document->assignObject(&document);
    m_document->setDamage(document.getDamage());
}

QString clsDocumentWindow::getCaption() const
{
    const QString caption = m_document->getCaption();
    return caption.isEmpty() ? QStringLiteral("Untitled") : caption;
}
