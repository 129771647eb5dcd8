#include "platform/three_d_button.h"

#include <QImage>
#include <QPixmap>
#include <QtTest>

namespace {

QImage Drawn(platform::ThreeDButton& button) {
    return button.grab().toImage();
}

// The outermost corners of the bevel: top left against bottom right.
bool LitFromTopLeft(const QImage& image) {
    const int topLeft = image.pixelColor(0, 0).lightness();
    const int bottomRight = image.pixelColor(image.width() - 1, image.height() - 1).lightness();
    return topLeft > bottomRight;
}

} // namespace

class ThreeDButtonTest : public QObject {
    Q_OBJECT

private slots:
    void raisedUntilPressedThenSunken() {
        platform::ThreeDButton button("Open Course");
        button.resize(81, 57);
        QVERIFY(LitFromTopLeft(Drawn(button)));
        button.setDown(true);
        QVERIFY(!LitFromTopLeft(Drawn(button)));
        button.setDown(false);
        QVERIFY(LitFromTopLeft(Drawn(button)));
    }

    void aDisabledButtonGreysItsPicture() {
        QPixmap red(32, 32);
        red.fill(Qt::red);
        platform::ThreeDButton button("View Stats");
        button.setPicture(red);
        button.resize(81, 57);
        auto reddest = [](const QImage& image) {
            int most = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    most = std::max(most, c.red() - std::max(c.green(), c.blue()));
                }
            return most;
        };
        QCOMPARE(reddest(Drawn(button)), 255);
        button.setEnabled(false);
        QVERIFY(reddest(Drawn(button)) < 64);
    }
};

QTEST_MAIN(ThreeDButtonTest)
#include "three_d_button_test.moc"
