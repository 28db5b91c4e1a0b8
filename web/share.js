// SPDX-License-Identifier: MIT
// The page's address as a link to its configuration. After every Calculate
// the address's fragment holds every input field's text and the microsteps
// item, written by the core; opening such a link types its values into the
// fields, as the person would, and runs Calculate. "Copy link" puts the link
// on the clipboard, or shows it for copying where the browser refuses.
'use strict';

/* exported shareThroughAddress -- page.js, later in the same script, calls it */

function shareThroughAddress(page) {
  // The address follows the fields without adding to the browser's history.
  const write = () => history.replaceState(history.state, '', '#' + page.calc.linkFragment());
  page.form.addEventListener('calculated', write);

  const fragment = location.hash.slice(1);
  if (fragment !== '') page.calculate(() => page.calc.openLink(fragment));

  // A link typed over the open page's address opens afresh, as from a new tab.
  window.addEventListener('hashchange', () => location.reload());

  const button = document.getElementById('BtnCopyLink');
  const status = document.getElementById('CopyLinkStatus');
  const fallback = document.getElementById('CopyLinkFallback');
  const shown = document.getElementById('CopyLinkText');
  button.addEventListener('click', async () => {
    // The link of the fields as they stand, not only as the last run left
    // them: an edit since is not lost, and the link's Calculate runs it.
    write();
    const link = location.href;
    status.textContent = '';
    fallback.hidden = true;
    try {
      await navigator.clipboard.writeText(link);
      status.textContent = 'Link copied to the clipboard.';
    } catch {
      status.textContent = 'The browser did not allow copying: copy the link below.';
      shown.value = link;
      fallback.hidden = false;
      shown.focus();
      shown.select();
    }
  });
}
