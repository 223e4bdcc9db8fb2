/*
 * Decides whether a shared resource exists for a build by matching the build against a product
 * list and a brand list, and saves both lists as tagged text. isVisible gathers the facts of the
 * running build and leaves the decision to isVisibleFor, where product and brand must both pass.
 * readObject turns the older flag format into the same lists, so the rest of the class,
 * writeObject included, deals with lists only.
 */
#include "company/clsAdminResVisibility.h"

#include "base/modApp.h"
#include "base/modProductBuild.h"
#include "base/modClasses.h"
#include "platform/EditionFeatures.h"
#include "platform/TaggedTextSerializer.h"

RALLYON_REGISTER_CLASS(clsAdminResVisibility);

namespace {
const QString kEvery = QStringLiteral("-1");

// The value -1 means "every" only when it stands alone; in a list such as -1, 2 it is an ordinary
// element that widens nothing.
bool isEvery(const QVariantList& list) { return list.size() == 1 && list.first().toString().trimmed() == kEvery; }

bool holds(const QVariantList& list, int code)
{
    // Elements can be whole numbers, as the older format produces, or texts. Comparing trimmed
    // text lets 2, "2" and " 2 " all match code 2.
    const QString text = QString::number(code);
    for (const QVariant& v : list)
        if (v.toString().trimmed() == text)
            return true;
    return false;
}
} // namespace

// A new object admits every product and brand until its lists are narrowed.
clsAdminResVisibility::clsAdminResVisibility() : m_products{kEvery}, m_brands{kEvery} {}

bool clsAdminResVisibility::isVisible() const
{
    const auto features = modApp::getEditionFeatures();
    // Without edition features the product code built into the program is used.
    const int product = features ? features->getProductCode() : modProductBuild::getBuildProductCode();
    return isVisibleFor(product, modApp::getParentProduct(), modProductBuild::isAlternateBrandBuild() ? 1 : 0,
                        modProductBuild::isDeveloperBuild());
}

bool clsAdminResVisibility::isVisibleFor(int productCode, int parentProduct, int brand, bool developerBuild) const
{
    // This comes before the list tests, so a developer build sees even a resource whose lists are
    // empty.
    if (developerBuild)
        return true;
    if (m_products.isEmpty())
        return false;
    // The launching product counts as well. With the list holding only 2, product 7 started by
    // product 2 passes because its parent is listed; product 7 with itself as parent does not. The
    // brand must still match afterwards.
    if (!isEvery(m_products) && !holds(m_products, productCode)
        && !(parentProduct != productCode && holds(m_products, parentProduct)))
        return false;
    return isEvery(m_brands) || holds(m_brands, brand);
}

// The wildcard is written like any other element, so a new object gives "(P:-1)(B:-1)".
QString clsAdminResVisibility::getVisibilityExpressionString() const
{
    QString text;
    for (const QVariant& v : m_products)
        text += QStringLiteral("(P:") + v.toString() + u')';
    for (const QVariant& v : m_brands)
        text += QStringLiteral("(B:") + v.toString() + u')';
    return text;
}

void clsAdminResVisibility::assignObject(const clsAdminResVisibility* other)
{
    // Null leaves both lists unchanged here, whereas the two setters take null as an empty list.
    if (!other)
        return;
    m_products = other->m_products;
    m_brands = other->m_brands;
}

bool clsAdminResVisibility::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsAdminResVisibility*>(&other);
    if (!o)
        return false;
    assignObject(o);
    return true;
}

bool clsAdminResVisibility::readObject(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    // The presence of the product collection decides the format; when it is there, the old flags
    // are not looked at.
    if (s.hasTag(text, QStringLiteral("ShowForProducts"))) {
        m_products = s.readCollection(text, QStringLiteral("ShowForProducts"));
        m_brands = s.readCollection(text, QStringLiteral("ShowForBrands"));
        return true;
    }
    // Older texts hold one flag per product and per brand.
    const struct {
        const char* key;
        int code;
        // Used when the text lacks the flag: a product that an older text does not mention counts
        // as shown.
        bool fallback;
    } productFlags[] = {{"ShowForCardyne", pcCardyne, true},
                        {"ShowForStickora", pcStickora, true},
                        {"ShowForVestiva", pcVestiva, true},
                        {"ShowForHoldara", pcHoldara, true}};
    QVariantList products;
    for (const auto& flag : productFlags)
        if (s.readBoolean(text, QString::fromLatin1(flag.key), flag.fallback))
            products << flag.code;
    QVariantList brands;
    if (s.readBoolean(text, QStringLiteral("ShowForQuendelBrand"), false))
        brands << 0;
    if (s.readBoolean(text, QStringLiteral("ShowForOtherBrand"), false))
        brands << 1;
    // A full set collapses to the wildcard, which also admits codes outside these four. With three
    // of the four flags set, the list keeps just those three codes.
    m_products = products.size() == 4 ? QVariantList{kEvery} : products;
    // The same collapse for brands: 0 and 1 together become -1, while a single one stays as it is.
    m_brands = brands.size() == 2 ? QVariantList{kEvery} : brands;
    return true;
}

QString clsAdminResVisibility::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    const QString crlf = QStringLiteral("\r\n");
    // The product collection is written even when it holds only -1, and its tag is what makes
    // readObject take the current format instead of the flags.
    return s.writeBlock(getSaveTag(), s.writeCollection(QStringLiteral("ShowForProducts"), m_products) + crlf
                                          + s.writeCollection(QStringLiteral("ShowForBrands"), m_brands) + crlf);
}
