// Registered charities of the demo data. Names, contacts and accounts are invented.
#include "seed_data.h"

// Returns the demo charities as thirty brace-initialised OrgSeed values, ids "101" to "130", each
// listing its values in the order of OrgSeed's members. Adding or reordering a member of OrgSeed
// therefore shifts every entry.
QList<OrgSeed> charitySeeds() {
    return {
        {"101", "Tumaini Children's Home", "children", "Dar es Salaam",
         "Plot 14, Mwananyamala Road, Kinondoni", "2009",
         "A home and school place for 64 children who lost their parents, in Kinondoni.",
         "Tumaini Children's Home cares for 64 girls and boys aged 3 to 17 who lost one or both "
         "parents. Every child has a bed, three meals a day, school fees and uniforms, and a "
         "house mother who knows them by name. Older children learn tailoring, carpentry and "
         "computer skills so that they can stand on their own when they leave. Your gift pays "
         "for food, school fees and the medical care the children need.",
         "255754300101", "info@tumainihome.or.tz", "https://tumainihome.or.tz",
         "Instagram|@tumainihome|https://instagram.com/tumainihome;"
         "Facebook|Tumaini Children's Home|https://facebook.com/tumainihome",
         "", "MB", true},
        {"102", "Afya Kwanza Foundation", "health", "Arusha", "Sokoine Road, Arusha", "2014",
         "Free medical camps and health education for villages around Arusha and Meru.",
         "Afya Kwanza brings doctors, nurses and medicines to villages that are more than two "
         "hours from a health centre. Each month our mobile clinic screens for malaria, high "
         "blood pressure and diabetes, vaccinates children and teaches mothers about nutrition. "
         "Since 2014 we have seen more than 41,000 patients in Arumeru, Monduli and Longido.",
         "+255 767 410 102", "contact@afyakwanza.or.tz", "https://afyakwanza.or.tz",
         "Facebook|Afya Kwanza|https://facebook.com/afyakwanzatz", "", "MB", true},
        {"103", "Maji Safi Initiative", "water", "Dodoma", "Area D, Dodoma", "2016",
         "Boreholes and rainwater tanks for schools and villages in central Tanzania.", "",
         "255622500103", "maji@majisafi.or.tz", "https://majisafi.or.tz", "", "", "B", false},
        {"104", "Elimu Bora Trust", "education", "Mwanza", "Kenyatta Road, Nyamagana", "2011",
         "Classrooms, desks and books for primary schools around Lake Victoria.",
         "Elimu Bora builds classrooms and latrines, repairs desks and stocks school libraries "
         "in Mwanza, Geita and Mara. Many schools we work with had more than a hundred pupils in "
         "one room. We work with parents' committees so that every building is looked after, and "
         "we train teachers in reading methods that help children who fall behind.",
         "255788104104", "info@elimubora.or.tz", "https://elimubora.or.tz",
         "X|@elimuboratz|https://x.com/elimuboratz", "", "MB", true},
        {"105", "Upendo Orphans Centre", "children", "Moshi", "Rau, Moshi", "2005",
         "Daily care, meals and schooling for orphaned children at the foot of Kilimanjaro.", "",
         "255765105105", "upendo.moshi@gmail.com", "", "", "", "M", true},
        {"106", "Kijani Tanzania", "environment", "Morogoro", "Boma Road, Morogoro", "2013",
         "Tree nurseries and forest care in the Uluguru mountains.",
         "Kijani Tanzania runs eleven community tree nurseries in the Uluguru mountains and "
         "plants indigenous trees with schools and farmers. We pay young people to look after "
         "the seedlings for their first two years, when most trees die, and we help farmers "
         "add fruit and shade trees to their fields so that the forest pays for itself.",
         "255713106106", "hello@kijani.or.tz", "https://kijani.or.tz",
         "Instagram|@kijanitz|https://instagram.com/kijanitz;"
         "YouTube||https://youtube.com/@kijanitz",
         "", "MB", true},
        {"107", "Mama na Mtoto Health Trust", "health", "Mbeya", "Uzunguni, Mbeya", "2012",
         "Safe births: trained midwives, delivery kits and transport for mothers.", "",
         "255757107107", "info@mamanamtoto.or.tz", "", "", "", "B", true},
        {"108", "Sauti ya Wanawake", "women_youth", "Dar es Salaam", "Sinza, Ubungo", "2015",
         "Legal help, savings groups and leadership training for women.",
         "Sauti ya Wanawake gives women the knowledge and the money to decide for themselves. "
         "Our paralegals help with inheritance and land cases free of charge, our savings "
         "groups lend to women who start small businesses, and our leadership school has "
         "trained more than 900 women who now sit on village and ward councils.",
         "255715108108", "sauti@sautiyawanawake.or.tz", "https://sautiyawanawake.or.tz",
         "Facebook|Sauti ya Wanawake|https://facebook.com/sautiyawanawake", "", "MB", true},
        {"109", "Nyota Scholarship Fund", "education", "Zanzibar", "Mlandege, Stone Town", "2017",
         "Secondary and university scholarships for bright girls and boys from Unguja and Pemba.",
         "", "255777109109", "nyota@nyotafund.or.tz", "https://nyotafund.or.tz", "", "", "MB",
         true},
        {"110", "Bahari Yetu Conservation", "environment", "Zanzibar", "Nungwi, Unguja", "2010",
         "Protecting coral reefs and mangroves with the fishing villages of Zanzibar.",
         "Bahari Yetu works with fishing villages in the north of Unguja to protect the reefs "
         "they live from. Fishers patrol the no-take zones themselves, our divers restore "
         "broken coral, and women's groups replant mangroves along the shore. Catches in the "
         "zones we protect have grown by a third since 2015.",
         "255773110110", "info@bahariyetu.org", "https://bahariyetu.org",
         "Instagram|@bahariyetu|https://instagram.com/bahariyetu", "", "B", false},
        {"111", "Wazee Wetu Care", "elderly", "Tanga", "Chumbageni, Tanga", "2008",
         "Home visits, meals and health checks for elderly people living alone.", "",
         "255784111111", "wazeewetu@gmail.com", "", "", "", "", false},
        {"112", "Mwangaza Eye Care", "health", "Moshi", "KCMC Road, Moshi", "2006",
         "Cataract surgery and spectacles for people who cannot pay for them.",
         "Mwangaza Eye Care screens eyes in schools and villages across Kilimanjaro and "
         "Manyara and pays for cataract surgery at partner hospitals. A cataract operation "
         "costs TZS 150,000 and gives a grandmother back her sight in one afternoon. We also "
         "give out spectacles to pupils who cannot read the board.",
         "255754112112", "eyes@mwangaza.or.tz", "https://mwangaza.or.tz", "", "", "MB", true},
        {"113", "Hatua Disability Support", "disability", "Arusha", "Njiro, Arusha", "2012",
         "Wheelchairs, therapy and inclusive schooling for children with disabilities.", "",
         "255768113113", "info@hatua.or.tz", "https://hatua.or.tz",
         "Facebook|Hatua Tanzania|https://facebook.com/hatuatz", "", "MB", true},
        {"114", "Visima vya Matumaini", "water", "Singida", "Ipembe, Singida", "2018",
         "Hand-dug wells and pumps for villages in Singida and Manyoni.", "", "255625114114", "",
         "", "", "", "M", true},
        {"115", "Shule ya Kesho", "education", "Kigoma", "Ujiji, Kigoma", "2016",
         "Early learning centres for children aged 3 to 6 along Lake Tanganyika.",
         "Shule ya Kesho runs fourteen early learning centres in Kigoma where children aged "
         "three to six learn to read, count and play before they start primary school. Mothers "
         "from the village are trained as teachers and paid a monthly allowance, and every "
         "child gets a cup of porridge each morning.",
         "255762115115", "kesho@shuleyakesho.or.tz", "", "", "", "B", false},
        {"116", "Faraja Cancer Support", "health", "Dar es Salaam", "Upanga, Ilala", "2013",
         "Transport, lodging and counselling for cancer patients and their families.",
         "Patients from all over Tanzania travel to Dar es Salaam for cancer treatment and "
         "often have nowhere to stay. Faraja runs a hostel with 40 beds near the hospital, "
         "pays bus fares home between treatments and offers counselling to patients and their "
         "families. No one we support pays for a bed or a meal.",
         "255713116116", "care@faraja.or.tz", "https://faraja.or.tz",
         "Instagram|@farajacancer|https://instagram.com/farajacancer;"
         "Facebook|Faraja Cancer Support|https://facebook.com/farajacancer",
         "", "MB", true},
        {"117", "Jua Kali Youth Skills", "women_youth", "Mwanza", "Igoma, Mwanza", "2019",
         "Six-month apprenticeships in welding, mechanics and tailoring for young people.", "",
         "255692117117", "juakali.mwanza@gmail.com", "", "", "", "M", true},
        {"118", "Tegemeo Street Children", "children", "Mwanza", "Pasiansi, Ilemela", "2007",
         "A drop-in centre and a way home for children living on Mwanza's streets.",
         "Tegemeo runs a drop-in centre where children who live on the street can wash, eat, "
         "rest and talk to a social worker. Our team traces their families and, when it is "
         "safe, takes them home and pays for school. Children who cannot go home live in our "
         "family-style houses until they finish school.",
         "255754118118", "tegemeo@tegemeo.or.tz", "https://tegemeo.or.tz", "", "", "MB", true},
        {"119", "Misitu Hai", "environment", "Iringa", "Gangilonga, Iringa", "2015",
         "Community forest guards and fire prevention in the southern highlands.", "",
         "255769119119", "info@misituhai.or.tz", "", "", "", "", false},
        {"120", "Kisima Cha Mama", "water", "Shinyanga", "Kambarage, Shinyanga", "2020",
         "Water points close to home so that girls go to school instead of fetching water.",
         "Kisima Cha Mama means the mother's well. Girls in rural Shinyanga walk up to three "
         "hours a day for water. We drill boreholes near schools and homes, train a water "
         "committee of women to collect small fees and repair the pumps, and follow up how "
         "many more girls attend school.",
         "255655120120", "kisima@kisimachamama.or.tz", "", "", "", "MB", true},
        {"121", "Vitabu kwa Wote", "education", "Dodoma", "Makole, Dodoma", "2018",
         "Mobile libraries and Swahili storybooks for rural schools.", "", "255744121121",
         "vitabu@vitabukwawote.or.tz", "https://vitabukwawote.or.tz",
         "Instagram|@vitabukwawote|https://instagram.com/vitabukwawote", "", "MB", true},
        {"122", "Pamoja Albinism Foundation", "disability", "Bukoba", "Kashai, Bukoba", "2011",
         "Sun protection, eye care and safety for people with albinism.",
         "People with albinism in the Lake Zone face skin cancer, poor sight and, too often, "
         "violence. Pamoja gives out sunscreen and wide-brimmed hats, pays for skin and eye "
         "clinics, and visits schools and villages to end the myths that put lives at risk.",
         "255787122122", "pamoja@pamojaalbinism.or.tz", "", "", "", "B", true},
        {"123", "Msaada wa Wazee Kilimanjaro", "elderly", "Moshi", "Shirimatunda, Moshi", "2004",
         "Pensions in kind, reading glasses and health insurance for older people.", "",
         "255759123123", "msaada.wazee@gmail.com", "", "", "", "M", true},
        {"124", "Mtoto Kwanza Nutrition", "children", "Songea", "Mfaranyaki, Songea", "2017",
         "Porridge, peanuts and growth checks for undernourished children under five.", "",
         "255745124124", "info@mtotokwanza.or.tz", "", "", "", "MB", true},
        {"125", "Binti Shujaa", "women_youth", "Mbeya", "Forest, Mbeya", "2019",
         "Sanitary pads, mentors and life skills that keep girls in school.",
         "Binti Shujaa, the brave girl, works in 23 secondary schools in Mbeya and Songwe. We "
         "give girls reusable sanitary pads, pair each one with a mentor from her town, and "
         "run clubs where girls learn about their health, their rights and how to save money. "
         "Absence in our schools has fallen by half.",
         "255742125125", "binti@bintishujaa.or.tz", "https://bintishujaa.or.tz",
         "Instagram|@bintishujaa|https://instagram.com/bintishujaa", "", "MB", true},
        {"126", "Sikia Deaf Education Trust", "disability", "Tabora", "Isevya, Tabora", "2010",
         "Sign-language teachers and hearing tests for deaf children.", "", "255624126126",
         "sikia@sikia.or.tz", "", "", "", "B", false},
        {"127", "Mvua Rainwater Project", "water", "Mtwara", "Shangani, Mtwara", "2021",
         "Rainwater harvesting tanks for schools and clinics in the south.", "", "255675127127",
         "mvua.mtwara@gmail.com", "", "", "", "MB", true},
        {"128", "Kesho Njema Hospice", "health", "Dodoma", "Kikuyu, Dodoma", "2012",
         "Care and pain relief for people with serious illness, at home and in our hospice.",
         "Kesho Njema nurses visit patients with advanced cancer, HIV and heart disease in their "
         "homes across Dodoma, bring pain relief and train families to give care. Our 12-bed "
         "hospice takes those who cannot be cared for at home. We believe nobody should spend "
         "their last weeks in pain or alone.",
         "255716128128", "care@keshonjema.or.tz", "https://keshonjema.or.tz", "", "", "MB", true},
        {"129", "Ziwa Safi Lake Victoria", "environment", "Musoma", "Mukendo, Musoma", "2016",
         "Clean shores, clean water and fewer plastics on Lake Victoria.", "", "255764129129",
         "ziwasafi@ziwasafi.or.tz", "", "", "", "M", true},
        {"130", "Mama Tunza Widows", "women_youth", "Lindi", "Mtanda, Lindi", "2014",
         "Support and small loans for widows raising children on their own.", "", "", "", "", "",
         "", "", false},
    };
}
