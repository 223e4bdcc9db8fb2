/*
 * Decides whether a resource is shown in the running build and stores that choice as tagged text.
 * A new object is open to all, because each of its lists holds just "-1". readObject replaces only
 * the lists that its text names, and isVisible then tests the running product and brand. Codes are
 * kept as text, so numbers are turned into strings before they are compared.
 */
#include "tracking/clsAdminResVisibility.h"

#include "app/modApp.h"
#include "app/modProductBuild.h"
#include "document/modClasses.h"
#include "platform/EditionFeatures.h"
#include "platform/TaggedTextSerializer.h"

RALLYON_REGISTER_CLASS(clsAdminResVisibility);

namespace {
const QString kAll = QStringLiteral("-1");

QVariantList toCollection(const QStringList& list)
{
    QVariantList values;
    for (const QString& s : list)
        values << s;
    return values;
}

QStringList fromCollection(const QVariantList& values)
{
    QStringList list;
    for (const QVariant& v : values)
        list << v.toString();
    return list;
}
} // namespace

clsAdminResVisibility::clsAdminResVisibility()
    : m_products({kAll}), m_editions({kAll}), m_brands({kAll})
{
}

bool clsAdminResVisibility::isVisible() const
{
    if (modProductBuild::isDeveloperBuild())
        return true;
    const auto features = modApp::getEditionFeatures();
    // Without edition features the product code is taken as 0, so the parent product's code may
    // still admit the resource.
    const QString product = QString::number(features ? features->getProductCode() : 0);
    const QString parent = QString::number(modApp::getParentProduct());
    // "-1" stands for all only as the sole entry: {"-1", "4"} admits product 4 or a product whose
    // parent is 4, but not product 7 with parent 2. An empty list admits no product.
    const bool productAdmitted = (m_products.size() == 1 && m_products.first() == kAll) || m_products.contains(product)
                                 || m_products.contains(parent);
    const QString brand = modProductBuild::isAlternateBrandBuild() ? QStringLiteral("1") : QStringLiteral("0");
    const bool brandAdmitted = (m_brands.size() == 1 && m_brands.first() == kAll) || m_brands.contains(brand);
    return productAdmitted && brandAdmitted;
}

QString clsAdminResVisibility::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(), s.writeCollection(QStringLiteral("ShowForProducts"), toCollection(m_products))
                                          + s.writeCollection(QStringLiteral("ShowForEditions"), toCollection(m_editions))
                                          + s.writeCollection(QStringLiteral("ShowForBrands"), toCollection(m_brands)));
}

bool clsAdminResVisibility::readObject(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    // A list whose tag is absent keeps its value, so a text without brands leaves a new object
    // open to all brands.
    if (s.hasTag(text, QStringLiteral("ShowForProducts")))
        m_products = fromCollection(s.readCollection(text, QStringLiteral("ShowForProducts")));
    if (s.hasTag(text, QStringLiteral("ShowForEditions")))
        m_editions = fromCollection(s.readCollection(text, QStringLiteral("ShowForEditions")));
    if (s.hasTag(text, QStringLiteral("ShowForBrands")))
        m_brands = fromCollection(s.readCollection(text, QStringLiteral("ShowForBrands")));
    return true;
}

bool clsAdminResVisibility::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsAdminResVisibility*>(&other);
    if (!o)
        return false;
    assignObject(*o);
    return true;
}
