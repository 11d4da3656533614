#include "demo_vocabulary.h"

#include <cstring>

namespace palvik::tools {
namespace {

using Words = const char* const[];

// Classes ------------------------------------------------------------------------------------

constexpr Words kPcParams = {"Protsessor", "Mälu", "Kõvaketas", "Videokaart"};
constexpr Words kLaptopParams = {"Protsessor", "Mälu", "Kõvaketas", "Ekraan"};
constexpr Words kMonitorParams = {"Diagonaal", "Resolutsioon", "Liides"};
constexpr Words kPrinterParams = {"Tüüp", "Värviline", "Liides"};
constexpr Words kPhoneParams = {"Telefoninumber", "IMEI", "Mälu"};
constexpr Words kServerParams = {"Protsessor", "Mälu", "Kettad", "RAID"};
constexpr Words kNetworkParams = {"Seadme tüüp", "Porte", "Kiirus"};
constexpr Words kProjectorParams = {"Heledus", "Resolutsioon", "Liides"};
constexpr Words kTabletParams = {"Ekraani diagonaal", "Mälu", "Operatsioonisüsteem"};

constexpr ModelDef kPcModels[] = {
    {"Dell", "OptiPlex 7010"},     {"Dell", "OptiPlex 3020"},      {"HP", "EliteDesk 800 G1"},
    {"HP", "Compaq 6200 Pro"},     {"Lenovo", "ThinkCentre M92p"}, {"Fujitsu", "Esprimo P720"},
    {"Lenovo", "ThinkCentre M58"}, {"HP", "Compaq dc7800"},
};
constexpr ModelDef kLaptopModels[] = {
    {"Lenovo", "ThinkPad T430"},  {"Lenovo", "ThinkPad X230"}, {"Dell", "Latitude E6430"},
    {"HP", "EliteBook 8470p"},    {"HP", "ProBook 4530s"},     {"Apple", "MacBook Pro 13"},
    {"Fujitsu", "Lifebook E752"},
};
constexpr ModelDef kMonitorModels[] = {
    {"Dell", "U2412M"}, {"Samsung", "SyncMaster S24B300"}, {"LG", "24EA53"},
    {"HP", "LA2205wg"}, {"Eizo", "FlexScan EV2336W"},      {"Philips", "241B4"},
};
constexpr ModelDef kPrinterModels[] = {
    {"HP", "LaserJet P2055dn"}, {"HP", "LaserJet Pro 400 M401dn"}, {"Canon", "i-SENSYS MF4410"},
    {"Kyocera", "FS-1370DN"},   {"Brother", "HL-2250DN"},          {"Xerox", "WorkCentre 3315"},
};
constexpr ModelDef kPhoneModels[] = {
    {"Samsung", "Galaxy S III"}, {"Nokia", "Lumia 920"}, {"Apple", "iPhone 5"},
    {"Nokia", "6303i"},          {"Sony", "Xperia Z"},   {"HTC", "One"},
};
constexpr ModelDef kServerModels[] = {
    {"HP", "ProLiant DL380 G8"},
    {"Dell", "PowerEdge R720"},
    {"IBM", "System x3650 M4"},
    {"Fujitsu", "Primergy RX300 S7"},
};
constexpr ModelDef kNetworkModels[] = {
    {"Cisco", "Catalyst 2960"}, {"HP", "ProCurve 2610"},  {"ZyXEL", "GS1910-24"},
    {"MikroTik", "RB2011"},     {"Ubiquiti", "UniFi AP"}, {"Juniper", "SRX210"},
};
constexpr ModelDef kProjectorModels[] = {
    {"Epson", "EB-X12"},
    {"BenQ", "MS513"},
    {"Optoma", "DS211"},
    {"Acer", "X1261"},
};
constexpr ModelDef kTabletModels[] = {
    {"Apple", "iPad 4"},
    {"Samsung", "Galaxy Tab 2 10.1"},
    {"Asus", "Nexus 7"},
};
constexpr ModelDef kFaxModels[] = {
    {"Panasonic", "KX-FT982"},
    {"Brother", "FAX-2820"},
};
constexpr ModelDef kOtherModels[] = {
    {"APC", "Smart-UPS 1500"},
    {"APC", "Back-UPS 700"},
    {"Logitech", "ConferenceCam"},
    {"Jabra", "Speak 410"},
};

constexpr Words kItSellers = {"Ordi AS", "Arvutitark OÜ",  "Microlink Eesti AS", "Oixio IT AS",
                              "ATEA AS", "Klick Eesti AS", "Fujitsu Estonia AS"};
constexpr Words kPhoneSellers = {"EMT AS", "Elisa Eesti AS", "Tele2 Eesti AS"};
constexpr Words kNetworkSellers = {"Elion Ettevõtted AS", "ATEA AS", "Datel AS"};

constexpr ClassDef kClasses[] = {
    {"Grupeerimata",
     SoftwarePlan::None,
     true,
     2,
     {},
     kOtherModels,
     kItSellers,
     nullptr,
     80,
     600,
     2,
     5},
    {"Arvuti", SoftwarePlan::Workstation, true, 30, kPcParams, kPcModels, kItSellers, "PC", 450,
     1100, 3, 10},
    {"Sülearvuti", SoftwarePlan::Workstation, true, 20, kLaptopParams, kLaptopModels, kItSellers,
     "NB", 600, 1600, 3, 14},
    {"Monitor", SoftwarePlan::None, true, 20, kMonitorParams, kMonitorModels, kItSellers, nullptr,
     120, 420, 3, 3},
    {"Printer", SoftwarePlan::None, true, 6, kPrinterParams, kPrinterModels, kItSellers, "PRN", 150,
     900, 1, 35},
    {"Telefon", SoftwarePlan::None, true, 10, kPhoneParams, kPhoneModels, kPhoneSellers, nullptr,
     40, 650, 2, 8},
    {"Server", SoftwarePlan::Server, true, 1, kServerParams, kServerModels, kItSellers, "SRV", 2500,
     9000, 3, 25},
    {"Võrguseade", SoftwarePlan::None, true, 3, kNetworkParams, kNetworkModels, kNetworkSellers,
     "NET", 90, 1800, 1, 6},
    {"Projektor", SoftwarePlan::None, true, 2, kProjectorParams, kProjectorModels, kItSellers,
     nullptr, 350, 900, 2, 12},
    {"Tahvelarvuti", SoftwarePlan::None, true, 4, kTabletParams, kTabletModels, kPhoneSellers,
     nullptr, 200, 750, 2, 4},
    {"Faks", SoftwarePlan::None, false, 1, {}, kFaxModels, kItSellers, nullptr, 90, 250, 1, 5},
};

// Software, in the order of their IDs --------------------------------------------------------

constexpr SoftwareDef kSoftware[] = {
    {"Microsoft Windows XP Professional", SoftwareRole::System, false, false, " "},
    {"Microsoft Windows 7 Professional", SoftwareRole::System, false, true, " "},
    {"Microsoft Windows 8 Pro", SoftwareRole::System, false, true, " "},
    {"Microsoft Office 2007 Standard", SoftwareRole::Office, false, false, " "},
    {"Microsoft Office 2010 Professional Plus", SoftwareRole::Office, false, true,
     "Hankeleping 2010/15"},
    {"LibreOffice 4", SoftwareRole::Office, true, true, "Vabavara"},
    {"ESET NOD32 Antivirus 6", SoftwareRole::Security, false, true,
     "Litsents uuendada igal aastal"},
    {"Adobe Reader XI", SoftwareRole::Tool, true, true, "Tasuta"},
    {"ID-kaardi baastarkvara", SoftwareRole::Tool, true, true, "www.id.ee"},
    {"Mozilla Firefox", SoftwareRole::Tool, true, true, " "},
    {"Google Chrome", SoftwareRole::Tool, true, true, " "},
    {"7-Zip", SoftwareRole::Tool, true, true, " "},
    {"Skype", SoftwareRole::Tool, true, true, " "},
    {"Directo", SoftwareRole::Accounting, false, true, "Kasutajapõhine litsents"},
    {"Merit Palk", SoftwareRole::Accounting, false, true, " "},
    {"Adobe Photoshop CS6", SoftwareRole::Design, false, true, " "},
    {"AutoCAD LT 2013", SoftwareRole::Design, false, true, "Võrgulitsents"},
    {"Microsoft Visio 2010 Standard", SoftwareRole::Admin, false, true, " "},
    {"TeamViewer 8", SoftwareRole::Admin, false, true, " "},
    {"Microsoft Project 2010", SoftwareRole::Admin, false, true, " "},
    {"Microsoft Windows Server 2008 R2 Standard", SoftwareRole::Server, false, true, " "},
    {"Ubuntu Server 12.04 LTS", SoftwareRole::Server, true, true, " "},
    {"Microsoft SQL Server 2008 R2 Standard", SoftwareRole::Server, false, true, " "},
    {"VMware vSphere 5 Standard", SoftwareRole::Server, false, true, "Protsessoripõhine"},
    {"ESET File Security", SoftwareRole::Server, false, true, " "},
    {"Žurnaalide arhiiv", SoftwareRole::Accounting, false, true, "Oma arendus"},
};

// Organisation --------------------------------------------------------------------------------

constexpr Words kManagementJobs = {"juhataja", "juhatuse liige", "assistent"};
constexpr Words kAccountingJobs = {"pearaamatupidaja", "raamatupidaja", "palgaarvestaja"};
constexpr Words kItJobs = {"IT-juht", "IT-spetsialist", "süsteemiadministraator", "arendaja"};
constexpr Words kSalesJobs = {"müügijuht", "müügiesindaja", "kliendihaldur"};
constexpr Words kServiceJobs = {"klienditeenindaja", "vahetuse vanem"};
constexpr Words kStaffJobs = {"personalijuht", "personalispetsialist"};
constexpr Words kMarketingJobs = {"turundusjuht", "disainer", "turundusspetsialist"};
constexpr Words kLegalJobs = {"jurist", "õigusnõunik"};
constexpr Words kLogisticsJobs = {"laojuhataja", "laotöötaja", "autojuht", "logistik"};
constexpr Words kProductionJobs = {"tootmisjuht", "insener", "meister", "operaator"};
constexpr Words kProcurementJobs = {"hankespetsialist", "ostujuht"};

constexpr DepartmentDef kDepartments[] = {
    {"Juhatus", 3, kManagementJobs, SoftwareRole::Admin},
    {"Raamatupidamine", 6, kAccountingJobs, SoftwareRole::Accounting},
    {"IT-osakond", 5, kItJobs, SoftwareRole::Admin},
    {"Müügiosakond", 14, kSalesJobs, SoftwareRole::Tool},
    {"Klienditeenindus", 12, kServiceJobs, SoftwareRole::Tool},
    {"Personaliosakond", 3, kStaffJobs, SoftwareRole::Accounting},
    {"Turundus", 5, kMarketingJobs, SoftwareRole::Design},
    {"Õigusosakond", 2, kLegalJobs, SoftwareRole::Tool},
    {"Logistika", 10, kLogisticsJobs, SoftwareRole::Tool},
    {"Tootmine", 16, kProductionJobs, SoftwareRole::Design},
    {"Hange", 3, kProcurementJobs, SoftwareRole::Accounting},
};

constexpr StaffDef kKeyStaff[] = {
    {"Märt Kõiv", 0, "juhataja"},
    {"Žanna Šmidt", 1, "pearaamatupidaja"},
    {"Jüri Õunapuu", 2, "IT-juht"},
    {"Tõnu Ööpik", 2, "süsteemiadministraator"},
};

constexpr Words kTallinnBuildings = {"Peamaja", "Büroohoone", "Ladu", "Tootmishoone"};
constexpr Words kTartuBuildings = {"Peamaja", "Teaduspark"};
constexpr Words kSmallBuildings = {"Büroo"};
constexpr Words kTwoBuildings = {"Büroo", "Ladu"};

constexpr CityDef kCities[] = {
    {"Tallinn", "TLN", 40, kTallinnBuildings}, {"Tartu", "TRT", 16, kTartuBuildings},
    {"Pärnu", "PRN", 8, kTwoBuildings},        {"Narva", "NRV", 6, kTwoBuildings},
    {"Viljandi", "VLJ", 4, kSmallBuildings},   {"Kuressaare", "KSR", 3, kSmallBuildings},
    {"Jõhvi", "JHV", 4, kSmallBuildings},      {"Rakvere", "RKV", 4, kSmallBuildings},
    {"Võru", "VRU", 3, kSmallBuildings},       {"Haapsalu", "HPS", 3, kSmallBuildings},
    {"Paide", "PDE", 2, kSmallBuildings},
};

constexpr Words kFirstNames = {
    "Mart",     "Tiit",   "Jüri",   "Märt",   "Õie",    "Ülle",  "Kärt",   "Tõnu",   "Liisi",
    "Triin",    "Siim",   "Kaur",   "Mari",   "Piret",  "Külli", "Aivar",  "Andres", "Katrin",
    "Kadri",    "Helle",  "Maarja", "Jaan",   "Peeter", "Rein",  "Urmas",  "Toomas", "Priit",
    "Kristjan", "Eha",    "Tiiu",   "Ülo",    "Õnne",   "Ööbik", "Mihkel", "Kätlin", "Märten",
    "Tõnis",    "Rõõt",   "Sašša",  "Žanna",  "Liina",  "Kertu", "Rasmus", "Karl",   "Marek",
    "Ain",      "Anu",    "Mall",   "Siiri",  "Heiki",  "Raul",  "Margus", "Kairi",  "Evelin",
    "Vello",    "Ene",    "Kalju",  "Ilmar",  "Hillar", "Reet",  "Sirje",  "Merike", "Madis",
    "Ott",      "Hannes", "Kristi", "Meelis", "Riho",   "Epp",   "Getter", "Laura",  "Georg",
};

constexpr Words kSurnames = {
    "Tamm",   "Saar",     "Sepp",    "Mägi",  "Kask",   "Kukk",    "Rebane", "Ilves",    "Pärn",
    "Koppel", "Lepik",    "Kuusk",   "Karu",  "Põder",  "Oja",     "Vaher",  "Lõhmus",   "Järv",
    "Männik", "Šmidt",    "Žukova",  "Kivi",  "Kallas", "Lill",    "Teder",  "Raudsepp", "Kõiv",
    "Jõgi",   "Sild",     "Nõmm",    "Mets",  "Luik",   "Kruus",   "Väli",   "Tõnisson", "Ojaste",
    "Allik",  "Uibo",     "Õunapuu", "Ööpik", "Kütt",   "Pihlak",  "Valk",   "Veski",    "Leppik",
    "Laur",   "Paju",     "Aas",     "Laane", "Toom",   "Kaasik",  "Sõber",  "Org",      "Reinsalu",
    "Mölder", "Kirsipuu", "Kuusik",  "Hunt",  "Kurg",   "Tuisk",   "Nurk",   "Vares",    "Lumi",
    "Šults",  "Ratas",    "Kikas",   "Kolk",  "Rüütel", "Jürgens", "Meri",   "Sarapuu",  "Tali",
};

// Parameter values -----------------------------------------------------------------------------

struct ParameterValues {
    const char* name;
    std::span<const char* const> values;
};

constexpr Words kProcessors = {
    "Intel Core i5-3470",     "Intel Core i7-3770",  "Intel Core i3-2120", "AMD A8-5500",
    "Intel Core 2 Duo E8400", "Intel Core i5-3320M", "Intel Xeon E5-2620"};
constexpr Words kMemory = {"2 GB", "4 GB", "8 GB", "16 GB", "32 GB"};
constexpr Words kDisks = {"250 GB", "500 GB", "1 TB", "128 GB SSD", "256 GB SSD"};
constexpr Words kVideo = {"Intel HD 2500", "NVIDIA Quadro 600", "AMD Radeon HD 7570", "integr."};
constexpr Words kScreens = {"14\"", "15,6\"", "13,3\"", "12,5\""};
constexpr Words kTabletScreens = {"7\"", "9,7\"", "10,1\""};
constexpr Words kDiagonals = {"22\"", "23\"", "24\"", "27\""};
constexpr Words kResolutions = {"1920x1080", "1920x1200", "1680x1050", "1024x768", "1280x800"};
constexpr Words kPorts = {"DVI, VGA", "HDMI, DisplayPort", "USB", "USB, LAN", "LAN, WiFi", "VGA"};
constexpr Words kPrinterKinds = {"laser", "tindiprinter", "multifunktsionaalne", "nõelprinter"};
constexpr Words kYesNo = {"jah", "ei"};
constexpr Words kPhoneNumbers = {"+372 5123 4567", "+372 5342 1188", "+372 5611 2093",
                                 "+372 5890 7745", "+372 5012 3300"};
constexpr Words kImei = {"356938035643809", "354856052217830", "013233004875517",
                         "358240051111110"};
constexpr Words kRaid = {"RAID 1", "RAID 5", "RAID 10"};
constexpr Words kServerDisks = {"2 x 300 GB SAS", "4 x 600 GB SAS", "6 x 1 TB SATA"};
constexpr Words kNetworkKinds = {"kommutaator", "ruuter", "tulemüür", "WiFi pöörduspunkt"};
constexpr Words kPortCounts = {"8", "24", "48", "5"};
constexpr Words kSpeeds = {"100 Mbit/s", "1 Gbit/s", "10 Gbit/s"};
constexpr Words kBrightness = {"2500 lm", "2800 lm", "3000 lm"};
constexpr Words kTabletOs = {"iOS 6", "Android 4.1", "Android 4.2"};
constexpr Words kOther = {"-"};

constexpr ParameterValues kParameterValues[] = {
    {"Protsessor", kProcessors},
    {"Mälu", kMemory},
    {"Kõvaketas", kDisks},
    {"Videokaart", kVideo},
    {"Ekraan", kScreens},
    {"Diagonaal", kDiagonals},
    {"Resolutsioon", kResolutions},
    {"Liides", kPorts},
    {"Tüüp", kPrinterKinds},
    {"Värviline", kYesNo},
    {"Telefoninumber", kPhoneNumbers},
    {"IMEI", kImei},
    {"Kettad", kServerDisks},
    {"RAID", kRaid},
    {"Seadme tüüp", kNetworkKinds},
    {"Porte", kPortCounts},
    {"Kiirus", kSpeeds},
    {"Heledus", kBrightness},
    {"Operatsioonisüsteem", kTabletOs},
    {"Ekraani diagonaal", kTabletScreens},
};

// Histories -----------------------------------------------------------------------------------

constexpr Words kMovementReasons = {"Töötaja vahetus",
                                    "Kolimine",
                                    "Remondist tagasi",
                                    "Käskkiri nr 15",
                                    "Üleandmise-vastuvõtmise akt",
                                    "Ajutiselt kasutusse",
                                    "Töölt lahkumine"};
constexpr Words kWriteOffReasons = {"Amortiseerunud", "Rikkis, remont ebaotstarbekas", "Varastatud",
                                    "Kadunud inventuuril", "Vananenud"};
constexpr Words kNotes = {"Klaviatuur vahetatud",  "Laenatud Tartu kontorile",
                          "Ekraanil kriim",        "Materiaalse vastutuse leping nr 12",
                          "Õhtuti lülitada välja", "Kasutusjuhend riiulis",
                          "Ühendatud UPS-iga",     "Garantii pikendatud"};
constexpr Words kAttachments = {"Arve.pdf",          "Garantiitalong.pdf",  "Foto.jpg",
                                "Kasutusjuhend.pdf", "Üleandmise_akt.docx", "Seadistus.txt",
                                "Hoolduskaart.xlsx"};

constexpr MaintenanceDef kMaintenance[] = {
    {"Hooldus", "Plaaniline hooldus", "Puhastati ja kontrolliti", true},
    {"Remont", "Ei käivitu", "Vahetati toiteplokk", false},
    {"Remont", "Paberiummistus", "Vahetati paberirull", false},
    {"Garantiiremont", "Ekraan vilgub", "Vahetati maatriks", false},
    {"Remont", "Aku ei pea", "Vahetati aku", false},
    {"Tarkvara uuendus", "Turvauuendused", "Paigaldati uuendused", true},
    {"Puhastus", "Müra", "Puhastati ventilaator", true},
    {"Remont", "Kõvaketas rikkis", "Vahetati ketas, andmed taastati", false},
};
constexpr Words kServiceCompanies = {"Arvutitark OÜ",      "Ordi AS",
                                     "Microlink Eesti AS", "Oma IT-osakond",
                                     "Kontorteenindus OÜ", "Elion Ettevõtted AS"};

} // namespace

std::span<const ClassDef> demoClasses() {
    return kClasses;
}
std::span<const SoftwareDef> demoSoftware() {
    return kSoftware;
}
std::span<const DepartmentDef> demoDepartments() {
    return kDepartments;
}
std::span<const CityDef> demoCities() {
    return kCities;
}
std::span<const StaffDef> keyStaff() {
    return kKeyStaff;
}
std::span<const char* const> firstNames() {
    return kFirstNames;
}
std::span<const char* const> surnames() {
    return kSurnames;
}

std::span<const char* const> parameterValues(const char* parameter) {
    for (const ParameterValues& p : kParameterValues)
        if (std::strcmp(p.name, parameter) == 0)
            return p.values;
    return kOther;
}

std::span<const char* const> movementReasons() {
    return kMovementReasons;
}
std::span<const char* const> writeOffReasons() {
    return kWriteOffReasons;
}
std::span<const char* const> assetNotes() {
    return kNotes;
}
std::span<const char* const> attachmentNames() {
    return kAttachments;
}
std::span<const MaintenanceDef> maintenanceKinds() {
    return kMaintenance;
}
std::span<const char* const> serviceCompanies() {
    return kServiceCompanies;
}

} // namespace palvik::tools
