/*
 * Builds a User by passing each of six text members through records::text, so an absent or
 * non-string member becomes an empty string.
 */
#include "records/user.h"

#include "records/records.h"

namespace zawadio::records {

User User::read(const QJsonObject& user) {
    const auto member = [&user](const char* key) { return text(user, QString::fromLatin1(key)); };
    User read;
    read.name = member("name");
    read.email = member("email");
    read.phone = member("phone");
    read.location = member("location");
    read.photo = member("photo");
    read.role = member("role");
    return read;
}

} // namespace zawadio::records
