// The vocabulary tables of skills and technologies and the lookups over them.
#include "objects/catalogue/Skill.h"

#include "core/GameTime.h"
#include "core/Trace.h"
#include "core/Translator.h"

namespace {

// Fixed release time of a technology as separate calendar fields, later passed to makeTime with
// zero seconds; the all-zero default is what getTechnologyDate reads as "no fixed date".
struct ReleaseDate {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0;
};

// One skill or technology: its numeric id (matching the Skill enum), the identifier text that
// str2skill matches, and the English name that goes through translate.
struct SkillRow {
  int id;
  const char* identifier;
  const char* name;
  // Passed to translate as the second argument alongside name, so two entries with the same
  // English text but different comments can be translated apart.
  const char* nameComment;  // translator's comment; "" = the empty context
  // Drives getLearningDuration: 1 to 3 map to fixed durations, any larger value scales linearly,
  // and 0 (only reached for ids without a row) means no duration.
  int tier;
  // Three fixed slots; slots left out of the initializer are zero, and getSkillPrerequisites skips
  // every zero, so a row written {18, 23} yields exactly 18 then 23.
  int prerequisites[3];  // listed order; 0 ends the list
  // Skills leave this as {}, so all fields are zero; a technology with year 0 also reports no
  // date.
  ReleaseDate date;  // technologies only; year 0 = no fixed date
};

// Description text kept apart from SkillRow and looked up by id on its own, so a name and a
// description exist independently of each other.
struct DescriptionRow {
  int id;
  const char* text;
  // Translator context for text, passed to translate the same way as SkillRow::nameComment.
  const char* comment;
};

// Group boundaries of the Skill enum: str2skill knows their identifiers, but getSkillName and
// getSkillDescription give them placeholder text, and having no SkillRow they have tier 0.
struct SentinelRow {
  int id;
  const char* identifier;
};

// clang-format off
const SentinelRow kSentinels[] = {
  {0, "skillNone"},
  {10, "skillAutomatic"},
  {40, "skillCommonEnd"},
  {100, "skillScenario"},
  {112, "skillSkillsEnd"},
  {150, "techSTART"},
  {158, "techCommonEND"},
  {200, "techScenario"},
  {227, "techEND"},
};

// id, identifier, name, name comment, tier, prerequisites, release date (year, month, day, hour, minute)
const SkillRow kSkills[] = {
  {11, "skillScoutingBasic", "Basic Scouting", "skill", 1, {}, {}},
  {12, "skillScoutingAdvanced", "Advanced Scouting", "skill", 2, {11}, {}},
  {13, "skillScoutingExpert", "Scouting Expert", "skill", 3, {12}, {}},
  {14, "skillManagementB", "Basic Management", "skill", 1, {}, {}},
  {15, "skillManagementAdv", "Advanced Management", "skill", 2, {14}, {}},
  {16, "skillManagementExp", "Management Expert", "skill", 3, {15}, {}},
  {17, "skillWindowsUser", "WinOS User", "skill", 1, {}, {}},
  {18, "skillWindowsUserAdvanced", "WinOS Administration", "skill", 2, {17}, {}},
  {19, "skillWindowsUserExpert", "WinOS Expert", "skill", 3, {18, 23}, {}},
  {20, "skillLinuxUser", "Linux User", "skill", 1, {}, {}},
  {21, "skillLinuxUserAdvanced", "Linux Administration", "skill", 2, {20}, {}},
  {22, "skillLinuxUserExpert", "Linux Expert", "skill", 3, {21, 23}, {}},
  {23, "skillHardwareBasic", "Basic Computer Hardware", "skill", 1, {}, {}},
  {24, "skillHardwareAdvanced", "Advanced Computer Hardware", "skill", 2, {23}, {}},
  {25, "skillHardwareExpert", "Hardware Expert", "skill", 3, {24, 32}, {}},
  {26, "skillOverclockBasic", "Basic Overclocking", "skill", 1, {23}, {}},
  {27, "skillOverclockAdvanced", "Advanced Overclocking", "skill", 2, {26}, {}},
  {28, "skillOverclockExpert", "Overclocking Expert", "skill", 3, {27}, {}},
  {29, "skillConstructionBasic", "Basic Construction", "skill", 1, {}, {}},
  {30, "skillConstructionAdvanced", "Advanced Construction", "skill", 2, {29}, {}},
  {31, "skillConstructionExpert", "Construction Expert", "skill", 3, {30}, {}},
  {32, "skillProgrammingBasic", "Basic Programming", "skill", 1, {}, {}},
  {33, "skillProgrammingAdvanced", "Advanced Programming", "skill", 2, {23, 32}, {}},
  {34, "skillProgrammingExpert", "Programming Expert", "skill", 3, {33}, {}},
  {35, "skillProgrammingFPGA", "FPGA Programming", "skill", 3, {34, 25}, {}},
  {36, "skillOverclockingFPGA", "FPGA Overclocking", "skill", 3, {25, 26}, {}},
  {37, "skillMarketingBasic", "Basic Marketing", "skill", 1, {}, {}},
  {38, "skillMarketingAdv", "Advanced Marketing", "skill", 2, {37}, {}},
  {39, "skillMarketingExpert", "Marketing Expert", "skill", 3, {38}, {}},
  {101, "skillPhyBasic", "Basic Physics", "skill", 1, {}, {}},
  {102, "skillPhyAdvanced", "Advanced Physics", "skill", 2, {101}, {}},
  {103, "skillPhyExpert", "Physics Expert", "skill", 3, {102}, {}},
  {104, "skillChemBasic", "Basic Chemistry", "skill", 1, {}, {}},
  {105, "skillChemAdvanced", "Advanced Chemistry", "skill", 2, {104}, {}},
  {106, "skillChemExpert", "Chemistry Expert", "skill", 3, {105}, {}},
  {107, "skillBiologyBasic", "Basic biology", "technology", 1, {}, {}},
  {108, "skillBiologyAdvanced", "Human biology", "technology", 2, {107}, {}},
  {109, "skillBiologyExpert", "Molecular biology", "technology", 3, {107, 105}, {}},
  {110, "skillTestSubject", "Test subject", "people used for medical testing", 1, {}, {}},
  {111, "skillAuditor", "Government auditor", "job title", 1, {}, {}},
  {151, "techFanRGB", "RGB LED lights", "technology", 6, {24}, {2011, 10, 10, 6, 53}},
  {152, "techProgrammableFanRGB", "Programmable RGB lights", "technology", 6, {33, 151}, {2014, 5, 12, 11, 23}},
  {153, "techGPUmining", "GPU mining", "technology", 20, {24, 34}, {2010, 10, 21, 7, 37}},
  {154, "techFPGAmining", "FPGA mining", "technology", 40, {25, 34}, {2011, 5, 8, 11, 52}},
  {155, "techASICmining", "ASIC mining", "technology", 200, {154, 25}, {2014, 6, 18, 9, 41}},
  {156, "techPreinstallLinux", "Preinstalled Linux", "technology", 6, {22}, {2018, 12, 12, 12, 12}},
  {157, "techPreinstallWinOS", "Preinstalled WinOS", "technology", 6, {19}, {2018, 11, 11, 11, 11}},
  {201, "techSuperliminalParticles", "Superluminal Particles", "technology", 1500, {103}, {}},
  {202, "techTachyonicField", "Tachyonic Field", "technology", 1500, {201, 103}, {}},
  {203, "techTachyonAntiphone", "Tachyon Antiphone", "technology", 1500, {202, 103}, {}},
  {204, "techSubstanceAnalysis", "Substance Analysis", "technology", 1500, {106}, {}},
  {205, "techAntidrug", "Anti-drug drug", "technology", 1500, {106}, {}},
  {206, "techQuantumLogic", "Quantum Logic Gates", "technology", 1000, {103}, {}},
  {207, "techQuantumCPU", "Quantum Processor", "technology", 500, {102, 25, 206}, {}},
  {208, "techQuantumGPU", "Quantum GPU", "technology", 300, {207, 102, 25}, {}},
  {209, "techQuantumAI", "Quantum AI", "technology", 1500, {102, 25, 34}, {}},
  {210, "techSolarBasic", "Solar panels", "technology", 6, {101}, {2019, 4, 4, 9, 41}},
  {211, "techSolarAdvanced", "Solar concentrator", "technology", 60, {210, 102, 23}, {2026, 5, 16, 9, 42}},
  {212, "techSolarExpert", "Multi-junction solar cells", "technology", 600, {210, 103, 23}, {2031, 9, 21, 9, 43}},
  {213, "techAgingDrug", "Aging suppressant", "technology", 1500, {109}, {}},
  {214, "techHumanTesting", "Human testing", "technology", 1500, {108}, {}},
  {215, "techCustomCoin", "Mining software", "technology", 700, {34}, {}},
  {216, "techHackWebsite", "Website hack", "hacking quests", 6, {33}, {}},
  {217, "techHackDatabase", "Database hack", "hacking quests", 12, {34}, {}},
  {218, "techHackBlockchain", "Blockchain hack", "hacking quests", 16, {33}, {}},
  {219, "techAudit", "Company audit", "shown on scenario goals screen", 1000, {111}, {}},
  {220, "techWebsiteBasic", "Website", "", 20, {34}, {}},
  {221, "techMobileApp", "Mobile application", "", 100, {34, 220}, {}},
  {222, "techWebsiteScalable", "Scalable website", "website that can support fast growing traffic", 800, {34, 22, 220}, {}},
  {223, "techSupport", "Customer support", "", 5000, {}, {}},
  {224, "techVirusSamples", "Gather virus samples", "", 320, {}, {}},
  {225, "techVirusAnalysis", "Virus analysis", "", 360, {105, 109}, {}},
  {226, "techVirusVaccine", "Universal Virus Vaccine", "", 600, {105, 225}, {}},
};

// Scanned linearly by getSkillDescription; the first row with a matching id wins.
const DescriptionRow kDescriptions[] = {
  {11, "Able to find low number candidates with basic and advanced skills.", "skill"},
  {12, "Able to find moderate number of candidates with basic and advanced skills. Can search by 2 skills.", "skill"},
  {13, "Able to find large number of candidates, including experts. Can search by 3 skills.", "skill"},
  {14, "Operational manager can handle up to 9 other employees. Can reorder common employee tasks.", "skill, management"},
  {15, "Executive manager can handle up to 10 operational managers. Enables overtime work (reorder work shift priority).", "skill, management"},
  {16, "Top manager can handle up to 10 executive managers. Enables crunch time (reorder sleep priority).", "skill, management"},
  {17, "Understanding basics of WinOS operating system on a user level.", "skill"},
  {18, "Understanding WinOS administration", "skill"},
  {19, "Able to set up automated WinOS install from an image.", "skill"},
  {20, "Understanding basics of Linux operating system on a user level.", "skill"},
  {21, "Enough Linux experience to be able to install it on their own.", "skill"},
  {22, "Able to set up automated Linux install scripts.", "skill"},
  {23, "Basic understanding how different components of computer hardware interact with each other.", "skill"},
  {24, "Deeper understanding of computer electronics", "skill"},
  {25, "Able to create their own hardware designs.", "skill"},
  {26, "Some overclocking experience without knowing the exact technical details.", "skill"},
  {27, "Understanding of relation between power usage and cooling allows for more efficient overclocking.", "skill"},
  {28, "Know all the overclocking tricks for regular PC hardware.", "skill"},
  {29, "Able to replace floors.", "skill"},
  {30, "Able to move doors and windows.", "skill"},
  {31, "Able to construct and destruct building foundations.", "skill"},
  {32, "Understanding basic programming concepts like algorithms and building executable programs.", "skill"},
  {33, "Able to understand more complex programs and design new programs.", "skill"},
  {34, "Able to architect completely new algorithms and systems.", "skill"},
  {35, "Able to program Field-programmable gate arrays by connecting their logic blocks.", "skill, programming FPGA"},
  {36, "Able to overclock Field-programmable gate arrays.", "skill"},
  {37, "Knows various tactics to spread fear, uncertainty and doubt about products and services. Able to convince people that some product or service has limited use.", "marketing basic"},
  {38, "Knows various PR tactics and approaches to influence buying decisions of others. Creates moderate marketing hype.", "marketing advanced"},
  {39, "Knows all possible marketing strategies. Able to create huge hype about products and services.", "marketing expert"},
  {101, "Understanding basic principles of Physics", "skill"},
  {102, "Understanding Relativity and Quantum Theory", "skill"},
  {103, "Understanding String Theory", "skill"},
  {104, "Understanding basic principles of Chemistry", "skill"},
  {105, "Understanding Biochemistry", "skill"},
  {106, "Deep understanding of organometallic compounds", "skill"},
  {107, "Understanding basic principles of biology.", "technology"},
  {108, "Deeper understanding of human biology", "technology"},
  {109, "Understanding living organisms on chemical level", "technology"},
  {110, "Willing to try experimental medical treatment", "people used for medical testing"},
  {111, "Assessing safety and regulation compliance for businesses.", "job title"},
  {151, "Adding colored LED lights to computer fans.", "technology"},
  {152, "Able to program RGB LED lights to achieve various visual effects.", "technology"},
  {153, "Mining using graphic cards. Each GPU can support various mining algorithms with different hash rates.", "technology"},
  {154, "Mining using Field-Programmable Gate Arrays. FPGA can be used for any mining algorithm, but has to be programmed for each one initially.", "technology"},
  {155, "Mining using Application-Specific Integrated Circuit. Each ASIC is a dedicated piece of hardware supporting only one mining algorithm.", "technology"},
  {156, "Makes SSD with pre-installed Linux OS available in the shop", "technology"},
  {157, "Makes SSD with pre-installed Win OS available in the shop", "technology"},
  {201, "Modeling particles that travel faster than light", "technology"},
  {202, "Detecting and capturing quantum fields with negative mass", "technology"},
  {203, "Enables one to send messages back to the past", "technology"},
  {204, "Conducting simulations of experimental substance interaction with other molecules.", "technology"},
  {205, "A pill that removes both the addiction and the negative effects of harmful substances.", "technology"},
  {206, "Creating universal quantum logic gates", "technology Quantum Logic Gates"},
  {207, "Integrating quantum logic gate arrays into a processor", "technology Quantum CPU"},
  {208, "Scaling and further miniaturization of quantum processing technology", "technology Quantum GPU"},
  {209, "General Artificial Intelligence powered by quantum information processing", "technology Quantum AI"},
  {210, "Using photovoltaic cells to convert light energy into electric power", "technology"},
  {211, "Redirecting and scattering light inside the solar cells to produce more electric power per cell", "technology"},
  {212, "Combining different semiconductor materials to harness broader range of wavelength spectrum.", "technology (solar panels)"},
  {213, "Aging suppressant", "technology"},
  {214, "Human testing", "technology"},
  {215, "A software application used to run a blockchain node", "technology"},
  {216, "Use remote exploit to execute payload on the web server and change content of one of the pages.", "hacking quests"},
  {217, "Use black-hat techniques to log into the database server and extract confidential data.", "hacking quests"},
  {218, "Helping to move money through blockchain, while simultaneously mining to cover your tracks.", "hacking quests"},
  {219, "Government mandated checkup of company security and business processes.", "research target"},
  {220, "A basic website with minimal required functionality. Built using tools and frameworks that allow rapid development, but sub-optimal when you need to scale to large number of users.", ""},
  {221, "Allows users to easily access your service when they are on the go. Drastically increases usage rates. Some basic website infrastructure is required for the mobile app to function.", "mobile application description"},
  {222, "A complex software system that is optimized to easily scale to thousands of users.", ""},
  {223, "Providing support people who use your service.", ""},
  {224, "Join online communities to get people to send you samples. Corresponding refrigerator capacity to store samples is required.", ""},
  {225, "Process the collected RNA samples to map the virus genome.", ""},
  {226, "A substance that proactively binds to all types of viruses and renders them innocuous.", ""},
};
// clang-format on

const SkillRow* findRow(int id) {
  // Linear scan of the skill table; the pointer returned points into a static table, so it stays
  // valid for the whole program.
  for (const SkillRow& row : kSkills)
    if (row.id == id) return &row;
  // Sentinels and unknown ids both end here; callers treat null as tier 0, no prerequisites or no
  // date.
  return nullptr;
}

// Kept separate from findRow because sentinels have identifiers but no SkillRow, and the name and
// description lookups must tell "boundary" from "unknown".
bool isSentinel(int id) {
  for (const SentinelRow& row : kSentinels)
    if (row.id == id) return true;
  return false;
}

}  // namespace

// Sentinels are searched first, then skills; the two tables share no identifier, so the order does
// not change the result.
int str2skill(const std::string& text) {
  TRACE("str2skill");
  for (const SentinelRow& row : kSentinels)
    if (text == row.identifier) return row.id;
  for (const SkillRow& row : kSkills)
    if (text == row.identifier) return row.id;
  // Unknown text returns the same id as the "techEND" identifier itself, so a caller cannot tell a
  // typo from an explicit techEND.
  return techEND;
}

std::string getSkillName(int id) {
  TRACE("getSkillName");
  // Every sentinel, skillNone included, reads as a translated "None".
  if (isSentinel(id)) return translate("None", "no employee skill");
  const SkillRow* row = findRow(id);
  // Ids with neither a sentinel nor a skill row get this fixed, untranslated text rather than an
  // empty string.
  if (!row) return "ERROR: Unknown skill name";
  return translate(row->name, row->nameComment);
}

std::string getSkillDescription(int id) {
  TRACE("getSkillDescription");
  // Sentinels get an untranslated placeholder; any other id falls through to the description
  // table.
  if (isSentinel(id)) return "[No description]";
  for (const DescriptionRow& row : kDescriptions)
    if (row.id == id) return translate(row.text, row.comment);
  // Reached for any non-sentinel id missing from kDescriptions, even one that has a SkillRow.
  return "ERROR: Unknown skill name";
}

int getSkillTier(int id) {
  TRACE("getSkillTier");
  // Sentinels and unknown ids have no row, so their tier is 0.
  const SkillRow* row = findRow(id);
  return row ? row->tier : 0;
}

double getLearningDuration(int id) {
  TRACE("getLearningDuration");
  // The duration comes only from the tier, so two entries of equal tier always take equal time.
  int tier = getSkillTier(id);
  switch (tier) {
    // Tier 0 (no row) costs nothing to learn.
    case 0: return 0;
    case 1: return 144000;
    case 2: return 1728000;
    case 3: return 17280000;
    // Tiers above 3 scale linearly: techGPUmining at tier 20 gives 20 × 201600 = 4032000 seconds,
    // and techSupport at tier 5000 gives 1008000000.
    default: return tier * 201600.0;
  }
}

// Appends without clearing out, so calling it for several ids collects all their prerequisites,
// duplicates included.
void getSkillPrerequisites(int id, std::vector<int>& out) {
  TRACE("getSkillPrerequisites");
  const SkillRow* row = findRow(id);
  // An unknown id or a sentinel leaves out unchanged.
  if (!row) return;
  // Zero slots are skipped, not treated as an end marker; techQuantumCPU appends 102, 25, 206 in
  // that order.
  for (int prerequisite : row->prerequisites)
    if (prerequisite != 0) out.push_back(prerequisite);
}

double getTechnologyDate(int id) {
  TRACE("getTechnologyDate");
  const SkillRow* row = findRow(id);
  // Both a missing row and a row with year 0 return 0, so 0 cannot also serve as a real date.
  if (!row || row->date.year == 0) return 0;
  const ReleaseDate& d = row->date;
  // The date becomes a time value by way of makeTime, with the seconds field fixed at 0.
  return makeTime(d.year, d.month, d.day, d.hour, d.minute, 0);
}

std::string getRequiredSkillErrorText(int id) {
  TRACE("getRequiredSkillErrorText");
  // The range 151 to 226 covers every technology; it also covers the sentinels techCommonEND (158)
  // and techScenario (200), which then read "Required technology: None".
  if (id >= 151 && id <= 226) return translate("Required technology:") + " " + getSkillName(id);
  // Everything else, including ids outside both tables, uses the skill wording; unknown ids then
  // add getSkillName's error text after the label.
  return translate("Required skill:") + " " + getSkillName(id);
}
