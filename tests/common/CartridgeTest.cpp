#include "tests/support/TestSupport.h"

#include "common/CLocale.h"
#include "common/Cartridge.h"

class CartridgeTest : public QObject {
  Q_OBJECT

private slots:
  // A material is found by its exact name; any other weighs as PLA, the first row.
  void densityRow_data()
  {
    QTest::addColumn<QString>("material");
    QTest::addColumn<double>("density");
    QTest::newRow("PLA") << "PLA" << 0.00124;
    QTest::newRow("ABS") << "ABS" << 0.00104;
    QTest::newRow("WOOD") << "WOOD" << 0.0007;
    QTest::newRow("PETG") << "PETG" << 0.00123;
    QTest::newRow("HIPS") << "HIPS" << 0.00105;
    QTest::newRow("FLEXIBLE") << "FLEXIBLE" << 0.00121;
    QTest::newRow("PVA") << "PVA" << 0.00125;
    QTest::newRow("PVA+") << "PVA+" << 0.00125;
    QTest::newRow("lower case weighs as PLA") << "abs" << 0.00124;
    QTest::newRow("short name weighs as PLA") << "FLEX" << 0.00124;
    QTest::newRow("empty weighs as PLA") << "" << 0.00124;
  }
  void densityRow()
  {
    QFETCH(QString, material);
    QFETCH(double, density);
    QCOMPARE(materialDensities()[materialDensityRow(material)], density);
  }

  // The header weighs by the table's density, the summary lines at 0.00125 g/mm³ over a
  // slightly smaller cross-section; the printed figures must stay as they always were.
  void masses_data()
  {
    QTest::addColumn<double>("millimetres");
    QTest::addColumn<QString>("material");
    QTest::addColumn<QString>("header");   // "%.1f" of the header's mass
    QTest::addColumn<QString>("summary");  // "%.2f" of the summary's mass
    QTest::newRow("1 m of PLA") << 1000.0 << "PLA"
                                << "3.0"
                                << "3.01";
    QTest::newRow("10 m of WOOD") << 10000.0 << "WOOD"
                                  << "16.8"
                                  << "30.07";
    QTest::newRow("no filament") << 0.0 << "ABS"
                                 << "0.0"
                                 << "0.00";
  }
  void masses()
  {
    QFETCH(double, millimetres);
    QFETCH(QString, material);
    QFETCH(QString, header);
    QFETCH(QString, summary);
    const double density = materialDensities()[materialDensityRow(material)];
    QCOMPARE(QString::fromStdString(formatC(32, "%.1f", filamentMass(millimetres, density))), header);
    QCOMPARE(QString::fromStdString(formatC(32, "%.2f", summaryFilamentMass(millimetres))), summary);
  }
};

TAVIKP_REGISTER_TEST(CartridgeTest);
#include "CartridgeTest.moc"
