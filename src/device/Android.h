/*
 * Gives compile-time names to Android's API levels and to the permission string for account
 * access. The structs act only as scopes for constants, so nothing here needs an object.
 */
#pragma once

namespace qx::device {

// Constants of the Android platform.
struct Android {
    // The API levels of Android's published Build.VERSION_CODES.
    struct VERSION_CODES {
        // Levels rise by one per entry up to O_MR1, so they compare by size: 22 is at least
        // LOLLIPOP (21) but below M (23).
        static constexpr int BASE = 1;
        static constexpr int BASE_1_1 = 2;
        static constexpr int CUPCAKE = 3;
        static constexpr int DONUT = 4;
        static constexpr int ECLAIR = 5;
        static constexpr int ECLAIR_0_1 = 6;
        static constexpr int ECLAIR_MR1 = 7;
        static constexpr int FROYO = 8;
        static constexpr int GINGERBREAD = 9;
        static constexpr int GINGERBREAD_MR1 = 10;
        static constexpr int HONEYCOMB = 11;
        static constexpr int HONEYCOMB_MR1 = 12;
        static constexpr int HONEYCOMB_MR2 = 13;
        static constexpr int ICE_CREAM_SANDWICH = 14;
        static constexpr int ICE_CREAM_SANDWICH_MR1 = 15;
        static constexpr int JELLY_BEAN = 16;
        static constexpr int JELLY_BEAN_MR1 = 17;
        static constexpr int JELLY_BEAN_MR2 = 18;
        static constexpr int KITKAT = 19;
        static constexpr int KITKAT_WATCH = 20;
        static constexpr int LOLLIPOP = 21;
        static constexpr int LOLLIPOP_MR1 = 22;
        static constexpr int M = 23;
        static constexpr int N = 24;
        static constexpr int N_MR1 = 25;
        static constexpr int O = 26;
        static constexpr int O_MR1 = 27;
        // A placeholder far above the numbered releases, so a test such as "level >= O" also holds
        // for it, while an equality test against a release does not.
        static constexpr int CUR_DEVELOPMENT = 10000;
    };

    struct Permission {
        // Read access to the device accounts.
        static constexpr const char* GET_ACCOUNTS = "android.permission.GET_ACCOUNTS";
    };
};

}  // namespace qx::device
