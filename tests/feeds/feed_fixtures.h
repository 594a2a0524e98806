#pragma once

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

// Small feed texts for the tests.
namespace feedfixture {

using Item = std::pair<QString, QString>; // title, link

// An RSS 1.0 feed: the channel with an rdf:about, its items after it.
inline QString rss10(const QString& title, const std::vector<Item>& items)
{
    QString text = QStringLiteral("<?xml version=\"1.0\"?>\n<rdf:RDF>\n<channel rdf:about=\"http://example.org/\">\n"
                                  "<title>%1</title>\n<link>http://example.org/</link>\n</channel>\n")
                       .arg(title);
    for (const auto& [itemTitle, link] : items)
        text += QStringLiteral("<item rdf:about=\"%2\">\n<title>%1</title>\n<link>%2</link>\n</item>\n")
                    .arg(itemTitle, link);
    return text + QStringLiteral("</rdf:RDF>\n");
}

inline std::vector<Item> numberedItems(int n, const QString& prefix = QStringLiteral("news"))
{
    std::vector<Item> items;
    for (int i = 1; i <= n; ++i)
        items.push_back({prefix + QString::number(i), QStringLiteral("http://example.org/%1").arg(i)});
    return items;
}

} // namespace feedfixture
