/*
 * Checks how USBConnection::choosePipes picks an interface, an alternate setting and bulk
 * endpoints from a configuration descriptor, with no device involved. Each row writes a
 * configuration as a short text; the Configuration class turns it into the nested libusb
 * structures, and the result is compared field by field. Those structures point into the
 * Configuration object, which therefore has to stay alive and in place while the choice is made.
 */
#include "tests/support/TestSupport.h"

#include "printer/USBConnection.h"

#include <libusb.h>

#include <list>
#include <vector>

namespace {

// A configuration descriptor written as text: interfaces separated by "|", alternate
// settings of one interface by "/", each setting "class:endpoints" with endpoints
// separated by ",": "B>01" a bulk OUT endpoint at address 0x01, "B<82@512" a bulk IN
// endpoint at 0x82 with 512-byte packets, "I>03" an interrupt OUT endpoint.
class Configuration {
public:
  // Builds from the inside out, since each level stores a raw pointer to the one below. A vector's
  // address is taken only when it is full, because growing could move its elements.
  explicit Configuration(const QString& text)
  {
    const QStringList interfaceTexts = text.split(QLatin1Char('|'));
    for (int i = 0; i < interfaceTexts.size(); ++i) {
      std::vector<libusb_interface_descriptor>& alternates = settings.emplace_back();
      const QStringList settingTexts = interfaceTexts.at(i).split(QLatin1Char('/'));
      for (int a = 0; a < settingTexts.size(); ++a) {
        // An empty text still splits into one empty part, so "" yields one interface with one
        // setting of class 0. The missing second part then reads as empty and gives no endpoints.
        const QStringList parts = settingTexts.at(a).split(QLatin1Char(':'));
        std::vector<libusb_endpoint_descriptor>& ends = endpoints.emplace_back();
        for (const QString& endpointText : parts.value(1).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
          libusb_endpoint_descriptor endpoint{};
          endpoint.bmAttributes =
              endpointText.at(0) == QLatin1Char('B') ? LIBUSB_TRANSFER_TYPE_BULK : LIBUSB_TRANSFER_TYPE_INTERRUPT;
          // Skips the type letter and the arrow. The arrow is for the reader only: USB puts the
          // direction in the top bit of the address, so "B<82@512" becomes address 0x82, which is
          // IN, with packet size 512.
          const QStringList addressAndSize = endpointText.mid(2).split(QLatin1Char('@'));
          endpoint.bEndpointAddress = static_cast<uint8_t>(addressAndSize.at(0).toInt(nullptr, 16));
          // Without "@" the packet size is 64.
          endpoint.wMaxPacketSize = static_cast<uint16_t>(addressAndSize.value(1, QStringLiteral("64")).toInt());
          ends.push_back(endpoint);
        }
        libusb_interface_descriptor setting{};
        setting.bInterfaceNumber = static_cast<uint8_t>(i);
        setting.bAlternateSetting = static_cast<uint8_t>(a);
        setting.bInterfaceClass = static_cast<uint8_t>(parts.at(0).toInt());
        setting.bNumEndpoints = static_cast<uint8_t>(ends.size());
        // Taken after the endpoint loop, when this vector no longer grows.
        setting.endpoint = ends.data();
        alternates.push_back(setting);
      }
    }
    // A second pass, because the number of alternate settings and their final address are known
    // only once all the text has been read.
    for (std::vector<libusb_interface_descriptor>& alternates : settings)
      interfaces.push_back(libusb_interface{alternates.data(), static_cast<int>(alternates.size())});
    config.bNumInterfaces = static_cast<uint8_t>(interfaces.size());
    config.interface = interfaces.data();
  }

  const libusb_config_descriptor& descriptor() const { return config; }

private:
  // Lists keep the addresses the descriptors point to while more are added.
  std::list<std::vector<libusb_endpoint_descriptor>> endpoints;
  std::list<std::vector<libusb_interface_descriptor>> settings;
  std::vector<libusb_interface> interfaces;
  libusb_config_descriptor config{};
};

}  // namespace

// Which interface and endpoints of an attached device carry a printer's bytes.
class USBConnectionTest : public QObject {
  Q_OBJECT

private slots:
  // Interface -1 means nothing was chosen and endpoint 0 means there is none; the IN packet size
  // then stays at 64.
  void pipesAreChosenFromTheConfiguration_data()
  {
    QTest::addColumn<QString>("configuration");
    QTest::addColumn<int>("interfaceNumber");
    QTest::addColumn<int>("alternateSetting");
    QTest::addColumn<int>("outEndpoint");
    QTest::addColumn<int>("inEndpoint");
    QTest::addColumn<int>("inPacketSize");
    QTest::newRow("printer interface, both directions") << "7:B>01,B<82@512" << 0 << 0 << 0x01 << 0x82 << 512;
    // An OUT endpoint is enough to be chosen, but as the next row shows, an IN endpoint alone is
    // not.
    QTest::newRow("OUT only: the printer cannot answer") << "7:B>02" << 0 << 0 << 0x02 << 0 << 64;
    QTest::newRow("IN only: left out") << "7:B<81" << -1 << 0 << 0 << 0 << 64;
    QTest::newRow("interrupt endpoints do not count") << "7:I>01,I<81" << -1 << 0 << 0 << 0 << 64;
    QTest::newRow("an interface without endpoints") << "" << -1 << 0 << 0 << 0 << 64;
    // Class 7 is the USB printer class, 255 is vendor specific. The class outweighs the ability to
    // answer, so interface 1 wins although it has no IN endpoint.
    QTest::newRow("printer class before a vendor interface that answers")
        << "255:B>01,B<81|7:B>02" << 1 << 0 << 0x02 << 0 << 64;
    // Within the same class an IN endpoint decides, even against a later interface.
    QTest::newRow("an interface that answers before one that cannot")
        << "7:B>01,B<81|7:B>02" << 0 << 0 << 0x01 << 0x81 << 64;
    QTest::newRow("equal interfaces: the last") << "7:B>01,B<81|7:B>03,B<83" << 1 << 0 << 0x03 << 0x83 << 64;
    // Alternate settings compete as well: setting 0 has only an interrupt endpoint, so setting 1
    // is taken and its number reported.
    QTest::newRow("bulk endpoints in an alternate setting") << "7:I>01/7:B>04,B<85@64" << 0 << 1 << 0x04 << 0x85 << 64;
    // Both OUT endpoints are bulk; 0x02 comes after 0x01 and is the one kept.
    QTest::newRow("a later endpoint of a direction replaces an earlier one")
        << "7:B>01,B>02,B<81" << 0 << 0 << 0x02 << 0x81 << 64;
  }

  void pipesAreChosenFromTheConfiguration()
  {
    QFETCH(QString, configuration);
    QFETCH(int, interfaceNumber);
    QFETCH(int, alternateSetting);
    QFETCH(int, outEndpoint);
    QFETCH(int, inEndpoint);
    QFETCH(int, inPacketSize);
    // Named, not a temporary: descriptor() returns a reference into it.
    const Configuration config(configuration);
    const USBConnection::PipeChoice chosen = USBConnection::choosePipes(config.descriptor());
    QCOMPARE(chosen.interfaceNumber, interfaceNumber);
    QCOMPARE(chosen.alternateSetting, alternateSetting);
    QCOMPARE(chosen.outEndpoint, outEndpoint);
    QCOMPARE(chosen.inEndpoint, inEndpoint);
    QCOMPARE(chosen.inPacketSize, inPacketSize);
  }
};

TAVIKP_REGISTER_TEST(USBConnectionTest);
#include "USBConnectionTest.moc"
