#pragma once

#include <QObject>
#include <QStringView>

// What kind of machine the app runs on, as the system describes it. Phones and tablets keep the
// touch layouts; everything else is a desktop, laid out for a pointer whatever the window's size.
class DeviceChassis : public QObject
{
    Q_OBJECT
public:
    enum class FormFactor { handset, tablet, desktop };

    using QObject::QObject;

    virtual FormFactor formFactor() const = 0;
    bool isDesktop() const { return formFactor() == FormFactor::desktop; }

    // The form factor of a chassis name as systemd-hostnamed gives it ("handset", "laptop", …);
    // a name it does not know, or none, is a desktop.
    static FormFactor formFactorOf(QStringView chassis);

signals:
    // The answer arrived after the screens were laid out, and differs from the one they used.
    void formFactorChanged();
};
