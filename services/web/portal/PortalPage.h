#pragma once
// The portal's pages: plain HTML in Arabic, right to left, readable without a script and on a
// phone's width, styled only by the service's own style sheet and font.
#include <string>
#include <string_view>

namespace web {

struct LearnerOverview;

class PortalPage {
public:
    // message: a refusal to show above the form (escaped); empty for none.
    static std::string SignIn(const std::string& message);
    static std::string Overview(const LearnerOverview& overview, const std::string& formToken);
    static std::string ConfirmDelete(const std::string& formToken);
    static std::string Deleted();
    // A short page for a refused request, with a way back to the sign-in.
    static std::string Refused(const std::string& message);

    static std::string_view StyleSheet();
};

}  // namespace web
