#pragma once

#include <QWidget>

// A section's header or footer: placed above or below the section's items, reused like cells.
class CollectionReusableView : public QWidget
{
    Q_OBJECT
public:
    explicit CollectionReusableView(QWidget* parent = nullptr);

    const QString& reuseIdentifier() const { return m_reuseIdentifier; }
    void setReuseIdentifier(const QString& identifier) { m_reuseIdentifier = identifier; }
    virtual void prepareForReuse() { }

private:
    QString m_reuseIdentifier;
};
