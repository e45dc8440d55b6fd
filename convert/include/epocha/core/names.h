/* SPDX-License-Identifier: MIT */
/*
 * The core's names in C. C has no namespaces, and a program that takes the
 * C interface inline (EPOCHA_INLINE) has the core in its own translation
 * unit, where every name that the core declares at file scope could
 * collide with one of the program's. So in C each of them stands for the
 * same name with the prefix epocha_core_, from the first inclusion of this
 * file (by arithmetic.h) to the second, at the end of each interface, which
 * undefines them and, in C and C++ alike, the names of the steps that
 * arithmetic.h chooses by path. C++ has the core under its own names in
 * namespace epocha::core.
 *
 * No include guard: the second inclusion is the one that undoes the first.
 */
#if !defined(EPOCHA_CORE_NAMES_TAKEN)
#define EPOCHA_CORE_NAMES_TAKEN
#if !defined(__cplusplus)
#define bounded_length epocha_core_bounded_length
#define count_of_any_fields epocha_core_count_of_any_fields
#define count_of_fields_by_hours epocha_core_count_of_fields_by_hours
#define count_of_fields_by_sum epocha_core_count_of_fields_by_sum
#define count_of_tm_fields epocha_core_count_of_tm_fields
#define date epocha_core_date
#define date_in_march_year epocha_core_date_in_march_year
#define date_of_day epocha_core_date_of_day
#define day_estimate_of_top epocha_core_day_estimate_of_top
#define day_names epocha_core_day_names
#define days_before_march_month epocha_core_days_before_march_month
#define days_before_month_by_formula epocha_core_days_before_month_by_formula
#define days_before_month_from_table epocha_core_days_before_month_from_table
#define days_before_month_less_one epocha_core_days_before_month_less_one
#define days_before_year_from_1900 epocha_core_days_before_year_from_1900
#define days_in_month epocha_core_days_in_month
#define days_to_march_year epocha_core_days_to_march_year
#define days_to_month epocha_core_days_to_month
#define days_with_16_bit_year epocha_core_days_with_16_bit_year
#define days_with_32_bit_year epocha_core_days_with_32_bit_year
#define decimal_digit_value epocha_core_decimal_digit_value
#define decimal_length epocha_core_decimal_length
#define decimal_run epocha_core_decimal_run
#define digit_pairs epocha_core_digit_pairs
#define fields epocha_core_fields
#define fields_of epocha_core_fields_of
#define five_digits epocha_core_five_digits
#define floor_quarter epocha_core_floor_quarter
#define floor_twelfth epocha_core_floor_twelfth
#define format_time epocha_core_format_time
#define hex_digit_value epocha_core_hex_digit_value
#define is_calendar_time epocha_core_is_calendar_time
#define is_fourth_year epocha_core_is_fourth_year
#define is_gregorian_leap epocha_core_is_gregorian_leap
#define march_month_and_remainder epocha_core_march_month_and_remainder
#define march_year_by_one_product epocha_core_march_year_by_one_product
#define march_year_by_steps epocha_core_march_year_by_steps
#define march_year_by_two_products epocha_core_march_year_by_two_products
#define month_and_day_of_march_day epocha_core_month_and_day_of_march_day
#define month_names epocha_core_month_names
#define month_of_march_day_by_days_before epocha_core_month_of_march_day_by_days_before
#define month_of_march_day_by_products epocha_core_month_of_march_day_by_products
#define month_of_march_day_from_table epocha_core_month_of_march_day_from_table
#define multiply_high_by_bounded_halves epocha_core_multiply_high_by_bounded_halves
#define multiply_high_by_halves epocha_core_multiply_high_by_halves
#define multiply_high_in_64_bits epocha_core_multiply_high_in_64_bits
#define pack epocha_core_pack
#define pack64 epocha_core_pack64
#define pack_unsigned epocha_core_pack_unsigned
#define product16 epocha_core_product16
#define product16_high epocha_core_product16_high
#define put_five_digits epocha_core_put_five_digits
#define put_name epocha_core_put_name
#define put_two_digits_by_product epocha_core_put_two_digits_by_product
#define put_two_digits_from_table epocha_core_put_two_digits_from_table
#define put_year epocha_core_put_year
#define read_compile_time epocha_core_read_compile_time
#define read_decimal_by_digits epocha_core_read_decimal_by_digits
#define read_decimal_in_two_runs epocha_core_read_decimal_in_two_runs
#define read_hexadecimal epocha_core_read_hexadecimal
#define read_iso epocha_core_read_iso
#define read_number_by_digits epocha_core_read_number_by_digits
#define read_number_in_two_runs epocha_core_read_number_in_two_runs
#define remainder_of_week epocha_core_remainder_of_week
#define returned_record epocha_core_returned_record
#define sign_extended epocha_core_sign_extended
#define split_by_bytes epocha_core_split_by_bytes
#define split_count epocha_core_split_count
#define stored_record epocha_core_stored_record
#define split_signed_by_bytes epocha_core_split_signed_by_bytes
#define split_signed_by_product epocha_core_split_signed_by_product
#define split_steps epocha_core_split_steps
#define split_unsigned_by_bytes epocha_core_split_unsigned_by_bytes
#define split_unsigned_by_product epocha_core_split_unsigned_by_product
#define time_of_day_by_seconds epocha_core_time_of_day_by_seconds
#define time_of_day_by_sixteenths epocha_core_time_of_day_by_sixteenths
#define tm_values epocha_core_tm_values
#define to_signed epocha_core_to_signed
#define two_digits_value epocha_core_two_digits_value
#define unpack epocha_core_unpack
#define unpack64 epocha_core_unpack64
#define unpack_since epocha_core_unpack_since
#define unpack_tm epocha_core_unpack_tm
#define unpack_unsigned epocha_core_unpack_unsigned
#define unpack_with_day epocha_core_unpack_with_day
#define value16 epocha_core_value16
#define value8 epocha_core_value8
#define with_sign epocha_core_with_sign
#define write_decimal_by_fives epocha_core_write_decimal_by_fives
#define write_decimal_by_pairs epocha_core_write_decimal_by_pairs
#define write_iso epocha_core_write_iso
#define write_number epocha_core_write_number
#define write_two_digits epocha_core_write_two_digits
#define year_value epocha_core_year_value
#endif
#else
#undef EPOCHA_CORE_NAMES_TAKEN
#undef multiply_high
#undef multiply_high_bounded
#undef split_signed
#undef split_unsigned
#undef march_year_of_day
#undef month_of_march_day
#undef time_of_day
#undef days_before_month
#undef days_of_fields
#undef count_of_fields
#undef put_two_digits
#undef write_decimal
#undef read_number
#if !defined(__cplusplus)
#undef bounded_length
#undef count_of_any_fields
#undef count_of_fields_by_hours
#undef count_of_fields_by_sum
#undef count_of_tm_fields
#undef date
#undef date_in_march_year
#undef date_of_day
#undef day_estimate_of_top
#undef day_names
#undef days_before_march_month
#undef days_before_month_by_formula
#undef days_before_month_from_table
#undef days_before_month_less_one
#undef days_before_year_from_1900
#undef days_in_month
#undef days_to_march_year
#undef days_to_month
#undef days_with_16_bit_year
#undef days_with_32_bit_year
#undef decimal_digit_value
#undef decimal_length
#undef decimal_run
#undef digit_pairs
#undef fields
#undef fields_of
#undef five_digits
#undef floor_quarter
#undef floor_twelfth
#undef format_time
#undef hex_digit_value
#undef is_calendar_time
#undef is_fourth_year
#undef is_gregorian_leap
#undef march_month_and_remainder
#undef march_year_by_one_product
#undef march_year_by_steps
#undef march_year_by_two_products
#undef month_and_day_of_march_day
#undef month_names
#undef month_of_march_day_by_days_before
#undef month_of_march_day_by_products
#undef month_of_march_day_from_table
#undef multiply_high_by_bounded_halves
#undef multiply_high_by_halves
#undef multiply_high_in_64_bits
#undef pack
#undef pack64
#undef pack_unsigned
#undef product16
#undef product16_high
#undef put_five_digits
#undef put_name
#undef put_two_digits_by_product
#undef put_two_digits_from_table
#undef put_year
#undef read_compile_time
#undef read_decimal_by_digits
#undef read_decimal_in_two_runs
#undef read_hexadecimal
#undef read_iso
#undef read_number_by_digits
#undef read_number_in_two_runs
#undef remainder_of_week
#undef returned_record
#undef sign_extended
#undef split_by_bytes
#undef split_count
#undef stored_record
#undef split_signed_by_bytes
#undef split_signed_by_product
#undef split_steps
#undef split_unsigned_by_bytes
#undef split_unsigned_by_product
#undef time_of_day_by_seconds
#undef time_of_day_by_sixteenths
#undef tm_values
#undef to_signed
#undef two_digits_value
#undef unpack
#undef unpack64
#undef unpack_since
#undef unpack_tm
#undef unpack_unsigned
#undef unpack_with_day
#undef value16
#undef value8
#undef with_sign
#undef write_decimal_by_fives
#undef write_decimal_by_pairs
#undef write_iso
#undef write_number
#undef write_two_digits
#undef year_value
#endif
#endif
