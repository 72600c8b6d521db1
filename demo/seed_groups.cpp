// Community groups of the demo data. Names, contacts and accounts are invented.
#include "seed_data.h"

// Sixteen community groups, ids 201 to 216, with fields in OrgSeed order and descriptions in
// either Swahili or English. Empty strings mean missing data: no email, website or social
// accounts, no meeting, no location (215) or no accounts code. Several keys are used elsewhere:
// group/205 and group/210 run the recurring clean-ups and blood drives in seedEvents, group/216 is
// reset to pending by buildSeedData and is run by the ready group admin, and some keys appear in
// the featured, no-logo and no-cover sets.
QList<OrgSeed> groupSeeds() {
    // The accounts code and the mobileMoney flag are separate fields: group 208 has only "B", yet
    // its flag is true. Group 214's social spec holds two entries joined by ';', which parseSocial
    // turns into two accounts. Each group's position here, after all the charities, fixes the
    // index addAccounts uses, so reordering the groups changes which providers, banks and blank
    // account names each gets, and every random figure drawn after it.
    return {
        {"201", "Kikundi cha Wanawake Mwenge", "savings", "Dar es Salaam", "Mwenge, Kinondoni",
         "2016", "Wanawake 40 wanaoweka akiba pamoja na kukopeshana kuanzisha biashara ndogo.",
         "Kikundi chetu kilianza na wanawake kumi na wawili wanaouza mboga sokoni Mwenge. Leo "
         "tuko arobaini: kila wiki tunaweka akiba, tunakopeshana kwa riba ndogo na tunasaidiana "
         "wakati wa shida. Michango yako inatusaidia kununua mashine za kushona na friji kwa "
         "wanachama wanaoanza biashara mpya.",
         "255713201201", "", "", "", "Jumamosi|09:00|Ukumbi wa Kanisa, Mwenge", "M", true},
        {"202", "Vijana na Mazingira Arusha", "environment", "Arusha", "Kaloleni, Arusha", "2018",
         "Young people keeping Arusha green: tree planting, recycling and clean rivers.", "",
         "255768202202", "vijanamazingira@gmail.com", "",
         "Instagram|@vijanamazingira|https://instagram.com/vijanamazingira",
         "Every second Saturday|08:00|Themi River bridge", "M", true},
        {"203", "Umoja Kariakoo Traders' Fund", "community", "Dar es Salaam", "Kariakoo, Ilala",
         "2012", "Market traders helping each other after fires, floods and illness.", "",
         "255754203203", "umoja.kariakoo@gmail.com", "", "",
         "Kila Jumatano|17:30|Ofisi ya Soko, Kariakoo", "B", false},
        {"204", "Mikono Yetu Tailoring Group", "women_youth", "Moshi", "Pasua, Moshi", "2017",
         "Young mothers learning tailoring and selling school uniforms together.",
         "Mikono Yetu means our hands. Twenty-five young mothers share a workshop with eight "
         "sewing machines, learn from two experienced tailors and sell school uniforms and "
         "kitenge dresses in Moshi. Half of every sale goes to the maker and half pays for "
         "cloth, rent and the next trainee's place.",
         "255765204204", "mikonoyetu@gmail.com", "",
         "Facebook|Mikono Yetu Moshi|https://facebook.com/mikonoyetumoshi",
         "Tuesday and Thursday|14:00|Pasua workshop", "MB", true},
        {"205", "Usafi Coco Beach Volunteers", "environment", "Dar es Salaam", "Msasani", "2019",
         "Monthly beach clean-ups on Coco Beach and Oyster Bay.",
         "Once a month more than a hundred volunteers meet at Coco Beach with gloves and bags "
         "and clear the sand and the mangroves of plastic. We weigh and sort what we collect, "
         "sell the bottles to a recycler and use the money for gloves and water. Schools, "
         "companies and families are welcome; bring a hat.",
         "255715205205", "usafi.cocobeach@gmail.com", "",
         "Instagram|@usaficocobeach|https://instagram.com/usaficocobeach",
         "Last Saturday of the month|07:00|Coco Beach, near the Msasani bridge", "M", true},
        {"206", "Nuru Mothers' Circle", "health", "Mwanza", "Buhongwa, Mwanza", "2020",
         "Mothers supporting mothers: breastfeeding, nutrition and pregnancy check-ups.", "",
         "255692206206", "", "", "", "Friday|10:00|Buhongwa Health Centre", "", false},
        {"207", "Kilimo Bora Youth Farmers", "savings", "Morogoro", "Mkundi, Morogoro", "2018",
         "Young farmers sharing land, seeds and a savings fund for irrigation.", "", "255621207207",
         "kilimobora@gmail.com", "", "", "", "M", true},
        {"208", "Wazazi Shule ya Msingi Mbezi", "education", "Dar es Salaam", "Mbezi Beach", "2015",
         "Wazazi wanaochangia chakula cha mchana na madawati ya shule yao.", "", "255754208208", "",
         "", "", "Jumamosi ya kwanza ya mwezi|10:00|Shule ya Msingi Mbezi", "B", true},
        {"209", "Stone Town Heritage Friends", "community", "Zanzibar", "Shangani, Stone Town",
         "2014", "Neighbours restoring carved doors and old houses of Stone Town.",
         "Stone Town's carved doors and coral-stone houses are two hundred years old and many "
         "are falling apart. Our members, owners and craftsmen of the old town, repair doors "
         "and balconies with traditional lime and teach young carpenters the old skills.",
         "255777209209", "friends@stonetownheritage.org", "https://stonetownheritage.org", "",
         "Sunday|16:00|Old Dispensary", "MB", true},
        {"210", "Dodoma Blood Donors Club", "health", "Dodoma", "Kisasa, Dodoma", "2017",
         "Volunteers who give blood every three months and hold donation drives.", "",
         "255745210210", "damu.dodoma@gmail.com", "", "", "", "", false},
        {"211", "Mbeya Highlands Tree Planters", "environment", "Mbeya", "Iyunga, Mbeya", "2016",
         "Planting and caring for trees on the slopes above Mbeya.", "", "255742211211", "", "", "",
         "Saturday|08:00|Iyunga market", "M", true},
        {"212", "VICOBA Tupendane", "savings", "Tanga", "Ngamiani, Tanga", "2013",
         "Benki ya jamii ya wanachama 30: akiba, mikopo na mfuko wa jamii.", "", "255784212212", "",
         "", "", "Kila Jumatatu|16:00|Ngamiani", "", false},
        {"213", "Rafiki wa Watoto Kigamboni", "children", "Dar es Salaam", "Kigamboni", "2019",
         "Homework club, football and a hot meal for children after school.", "", "255715213213",
         "rafikiwatoto@gmail.com", "", "", "Monday to Friday|15:00|Kigamboni Community Hall", "M",
         true},
        {"214", "Moshi Runners for Charity", "community", "Moshi", "Moshi Club", "2015",
         "Runners raising money for local causes, one race at a time.",
         "Every year our members run the mountain marathons and our own 10 km charity run, and "
         "every shilling pledged goes to a cause chosen by the members: last year the children's "
         "ward of the regional hospital. Runners of every speed are welcome on our weekly runs.",
         "255754214214", "run@moshirunners.org", "https://moshirunners.org",
         "Instagram|@moshirunners|https://instagram.com/moshirunners;"
         "Strava|Moshi Runners|https://strava.com/clubs/moshirunners",
         "Wednesday|06:00|Moshi Club gate", "MB", true},
        {"215", "Akina Mama Nyamagana", "women_youth", "Mwanza", "", "2021",
         "Wanawake wa Nyamagana wanaojifunza ujasiriamali na kusaidiana.", "", "", "", "", "", "",
         "", false},
        {"216", "Ushirika wa Vijana Iringa", "women_youth", "Iringa", "Mshindo, Iringa", "2024",
         "A new youth cooperative making honey and beeswax products.", "", "255769216216",
         "vijana.iringa@gmail.com", "", "", "", "M", true},
    };
}
