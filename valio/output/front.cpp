// SPDX-License-Identifier: MIT
#include "detail/entry.h"
#include "output/source.h"

// The typed front's calls (detail/entry.h): the specification's form read
// back, and the call's own body with it, the one that vfmt(), vfpr() or
// vfin() runs with the specification's text.
int valio::detail::valio_front(front_call *call)
{
	using namespace valio;
	form_source s(call->form);
	if (call->op == front_op::format)
		return front_format(s, call->format.buf, call->format.cap, call->label,
		                    call->value);
	if (call->op == front_op::show)
		return front_show(s, call->show.out, call->label, call->value);
	return front_ask(s, call->ask.in, call->ask.out, call->label, call->value, call->ask.def,
	                 call->ask.unit);
}
